// The engine object of the medium-voltage screen tests: it records, in order,
// every input the screens hand it and every calculation and question they
// ask, and answers through a real engine object of the shipped library (or
// with the answers a test sets). Without a real object it answers as a fresh
// engine object does.
#pragma once

#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CalcInterface.h"
#include "NullCalc.h"
#include "test_llamadas.h"

namespace mvmotor {

// The shortest text of a value ("0.1", "211").
inline std::string Texto(float v) {
    // The shortest form of a float or a double, sign and exponent included, needs at most 24
    // characters, so 32 suffice and the error code is not looked at.
    char b[32];
    auto r = std::to_chars(b, b + sizeof b, v);
    // std::to_chars writes no terminating zero, so the end of the text has to come from the
    // returned pointer.
    return std::string(b, r.ptr);
}
// Kept apart from the float version on purpose: 0.1f widened to double would print as
// 0.10000000149011612, while the float overload gives "0.1", the text a test expects.
inline std::string Texto(double v) {
    char b[32];
    auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

// Inputs and questions are noted through Llamadas and then passed to the real engine. NullCalc
// supplies the rest: members not overridden here, and results when there is no real engine.
class MotorGrabador : public NullCalc, public grabacion::Llamadas {
public:
    // May be empty. Inputs then report success, questions answer zero unless a test has set an
    // answer, and results come from NullCalc.
    std::shared_ptr<_Cls_Calc> real;
    // Answers that replace the real engine's for a question ("Calc_ICC" ...).
    std::map<std::string, double> respuestas;

    // Objects made by the test factory since the fixture started.
    static int& Creados() {
        // One counter shared by all recorders, handed out by reference so that it can be both
        // raised and set back from outside.
        static int n = 0;
        return n;
    }
    // Whether the test factory's objects answer through a real engine object.
    static bool& ConReal() {
        static bool r = true;
        return r;
    }

// The member's name becomes the key of the record, so put_TipoCalculo(211) is found as
// Ultimo("TipoCalculo") with the text "211". The note is made before the call is passed on, so an
// input the real engine refuses is recorded too.
#define MVMOTOR_PUT(Nombre, Tipo)                   \
    bool put_##Nombre(Tipo v) override {            \
        Anotar(#Nombre, Valor(v));                  \
        return real ? real->put_##Nombre(v) : true; \
    }
    // An input needs a line here to be recorded and to reach the real engine; without one the call
    // would end in NullCalc. The type must match the interface exactly, or override stops the
    // build.
    MVMOTOR_PUT(TipoCalculo, std::int32_t)
    MVMOTOR_PUT(DebugFile, std::int32_t)
    MVMOTOR_PUT(NombreFileDebug, const std::string&)
    MVMOTOR_PUT(Cable, const std::string&)
    MVMOTOR_PUT(Alimentacion, std::int32_t)
    MVMOTOR_PUT(TipoInstalacion, std::int32_t)
    MVMOTOR_PUT(Utilizacion, const std::string&)
    MVMOTOR_PUT(TipoAgrupamiento, std::int32_t)
    MVMOTOR_PUT(AgrBandejas, std::int16_t)
    MVMOTOR_PUT(AgrCables, std::int16_t)
    MVMOTOR_PUT(AgrModoAE_03, std::int32_t)
    MVMOTOR_PUT(AgrModoAE_04, std::int32_t)
    MVMOTOR_PUT(ProfundidadEnterradoAgrupamiento, float)
    MVMOTOR_PUT(CapacidadKVAgrupamiento, std::int32_t)
    MVMOTOR_PUT(SistemaNeutro, std::int32_t)
    MVMOTOR_PUT(TipoProteccionAguasArriba, std::int32_t)
    MVMOTOR_PUT(MotorElectrico, std::int32_t)
    MVMOTOR_PUT(UnidadMotorElectrico, std::int32_t)
    MVMOTOR_PUT(UA, std::int32_t)
    MVMOTOR_PUT(IEAR, float)
    MVMOTOR_PUT(I, float)
    MVMOTOR_PUT(I3AR, float)
    MVMOTOR_PUT(I9AR, float)
    MVMOTOR_PUT(NCSL, std::int16_t)
    MVMOTOR_PUT(NCSN, std::int16_t)
    MVMOTOR_PUT(ICC, float)
    MVMOTOR_PUT(ICCN, float)
    MVMOTOR_PUT(TPRO, std::int16_t)
    MVMOTOR_PUT(PRIN, std::int16_t)
    MVMOTOR_PUT(FP, double)
    MVMOTOR_PUT(RTER, std::int16_t)
    MVMOTOR_PUT(TAMB, std::int16_t)
    MVMOTOR_PUT(TTER, std::int16_t)
    MVMOTOR_PUT(LCON, float)
    MVMOTOR_PUT(DUL, float)
    MVMOTOR_PUT(VIAR, std::int16_t)
    MVMOTOR_PUT(DUAR, float)
    MVMOTOR_PUT(P, float)
    MVMOTOR_PUT(S, float)
    MVMOTOR_PUT(Q, float)
    MVMOTOR_PUT(REND, float)
    MVMOTOR_PUT(SOL, std::int32_t)
#undef MVMOTOR_PUT

    void CalcularSecciones(bool soloAgrupamiento) override {
        // Noted under the method's name, so a test can count calculations as it counts inputs. "0"
        // stands for a full calculation and "1" for grouping only.
        Anotar("CalcularSecciones", soloAgrupamiento ? "1" : "0");
        if (real) real->CalcularSecciones(soloAgrupamiento);
    }

    // The screens' questions of the supply and load steps, recorded.
    float get_Calc_CargaMotorElectrico() override {
        // The lambda dereferences real without a check. That holds because Preguntar runs it only
        // when real is set.
        return Preguntar<float>("Calc_CargaMotorElectrico", "",
                                [this] { return real->get_Calc_CargaMotorElectrico(); });
    }
    float get_Calc_IEAR() override {
        return Preguntar<float>("Calc_IEAR", "", [this] { return real->get_Calc_IEAR(); });
    }
    float get_Calc_S(std::int32_t o) override {
        return Preguntar<float>("Calc_S", std::to_string(o), [this, o] { return real->get_Calc_S(o); });
    }
    float get_Calc_P(std::int32_t o) override {
        return Preguntar<float>("Calc_P", std::to_string(o), [this, o] { return real->get_Calc_P(o); });
    }
    float get_Calc_Q(std::int32_t o) override {
        return Preguntar<float>("Calc_Q", std::to_string(o), [this, o] { return real->get_Calc_Q(o); });
    }
    float get_Calc_I(std::int32_t o, bool a) override {
        // Two arguments are joined by a comma, so option 2 with true is recorded as "2,1".
        return Preguntar<float>("Calc_I", std::to_string(o) + (a ? ",1" : ",0"),
                                [this, o, a] { return real->get_Calc_I(o, a); });
    }
    std::int16_t get_Calc_ICC(bool a) override {
        return Preguntar<std::int16_t>("Calc_ICC", a ? "1" : "0", [this, a] { return real->get_Calc_ICC(a); });
    }
    std::int16_t get_Calc_ICCN(bool a) override {
        return Preguntar<std::int16_t>("Calc_ICCN", a ? "1" : "0", [this, a] { return real->get_Calc_ICCN(a); });
    }
    std::int16_t get_Calc_TPRO(bool a) override {
        return Preguntar<std::int16_t>("Calc_TPRO", a ? "1" : "0", [this, a] { return real->get_Calc_TPRO(a); });
    }

    // The calculation's results, not recorded.
#define MVMOTOR_GET(Tipo, Nombre)                                      \
    Tipo get_##Nombre() const override {                               \
        return real ? real->get_##Nombre() : NullCalc::get_##Nombre(); \
    }
    // These only read the outcome, so they leave no trace in the record and respuestas does not
    // replace them. A test can read results freely without upsetting the list it compares.
    MVMOTOR_GET(std::int32_t, CodError)
    MVMOTOR_GET(std::string, DescripError)
    MVMOTOR_GET(std::string, ResultadoSeccion)
    MVMOTOR_GET(std::int16_t, LengthCollection)
    MVMOTOR_GET(bool, SeccionNeutro)
    MVMOTOR_GET(float, CorreccionPorAgrupamiento)
    MVMOTOR_GET(float, CortoCircuito)
    MVMOTOR_GET(float, CortoCircuitoNeutro)
    MVMOTOR_GET(float, SeccionIdeal)
    MVMOTOR_GET(std::string, ObservacionesAdicionales)
    MVMOTOR_GET(float, CorreccionPorArmonicas)
    MVMOTOR_GET(std::string, AdvertenciaProteccion)
    MVMOTOR_GET(std::string, ObservacionesSeccion)
    MVMOTOR_GET(std::string, ObservacionesMecanicas)
#undef MVMOTOR_GET
    float get_ItemCollectionSecciones(std::int16_t i, std::int32_t v) override {
        return real ? real->get_ItemCollectionSecciones(i, v) : NullCalc::get_ItemCollectionSecciones(i, v);
    }
    float get_ItemCollectionNeutro(std::int32_t v) const override {
        return real ? real->get_ItemCollectionNeutro(v) : NullCalc::get_ItemCollectionNeutro(v);
    }

    void SetNotifier(EngineNotifier n) override {
        // Without a real engine there is nobody to raise notices, so the callback is dropped. The
        // same goes for the decimal separator below.
        if (real) real->SetNotifier(std::move(n));
    }
    void SetDecimalSeparator(const std::string& s) override {
        if (real) real->SetDecimalSeparator(s);
    }

private:
    // The overload is picked by the input's declared type. Float and double lead to different
    // Texto versions, which keeps the recorded text as short as the value given.
    static std::string Valor(std::int32_t v) {
        return std::to_string(v);
    }
    static std::string Valor(std::int16_t v) {
        return std::to_string(v);
    }
    static std::string Valor(float v) {
        return Texto(v);
    }
    static std::string Valor(double v) {
        return Texto(v);
    }
    static std::string Valor(const std::string& v) {
        return v;
    }
    // T is named by the caller and fixes the answer's type; F is deduced from the lambda, which
    // lets the call to the real engine wait until it is known to be needed.
    template <typename T, typename F>
    T Preguntar(const char* miembro, std::string argumentos, F f) {
        Anotar(miembro, std::move(argumentos));
        // The search is by member name alone, so an answer set for "Calc_ICC" serves both values
        // of its argument. It also takes precedence over a real engine, which is then not asked at
        // all.
        const auto it = respuestas.find(miembro);
        // Answers are stored as double and cut to the question's type: 10.7 set for a std::int16_t
        // question comes back as 10.
        if (it != respuestas.end()) return static_cast<T>(it->second);
        return real ? f() : T{};
    }
};

}  // namespace mvmotor
