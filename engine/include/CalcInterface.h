// The engine object's public face: the abstract interface `_Cls_Calc` that the
// program calls, and the enumerations of its inputs.
#pragma once

#include <cstdint>
#include <string>

// Registered class name under which the program creates the engine object.
inline constexpr const char* kClsCalcClassName = "Calculos_Tarvix_2.Cls_Calc";

class _Cls_Calc {
public:
    virtual ~_Cls_Calc() = default;

    virtual void put_TipoCalculo(std::int32_t value) = 0;

    virtual bool get_Resultado() const = 0;
    virtual std::int32_t get_CodError() const = 0;
    virtual std::string get_DescripError() const = 0;
};
