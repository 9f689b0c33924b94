#pragma once

#include "CalcInterface.h"

class Cls_Calc final : public _Cls_Calc {
public:
    Cls_Calc();
    ~Cls_Calc() override;

    void put_TipoCalculo(std::int32_t value) override;

    bool get_Resultado() const override { return Resultado_; }
    std::int32_t get_CodError() const override { return CodError_; }
    std::string get_DescripError() const override { return DescripError_; }

    // Number of engine objects alive in this library.
    static long liveObjects();

private:
    std::int16_t TipoCalculo_ = 0;
    bool Resultado_ = true;
    std::int32_t CodError_ = 0;
    std::string DescripError_;
};
