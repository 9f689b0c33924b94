// Overhead-line mechanics at the corners of what the catalogue's start check
// accepts: bundles of 50 and 15 000 kg/km and of 3 and 400 mm, zones whose
// temperatures lie at -60 and 60 degC (state 3 no colder than state 2), whose
// winds are 0, a breath or 250 km/h (state 3 never without wind) and whose
// ice is 0 or 100 mm, on spans of 1 and 1000 m with and without the screen's
// largest height difference, at the screen's smallest and largest pulls.
// Every calculation ends with its rows: no unexpected error, every pull and
// sag finite and above 0.
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

// Bundles at the corners, one section each (mm2 as a key only).
struct Haz {
    float seccion;
    double peso, diametro;  // kg/km, mm
};
constexpr Haz kHaces[] = {{1, 50, 3}, {2, 50, 400}, {3, 15000, 3}, {4, 15000, 400}};

// A climatic state: temperature (degC), wind (km/h), ice (mm).
struct Estado {
    double tem, vie, man;
};
using Zona = std::array<Estado, 5>;

// Winds: none, a breath whose load single precision cannot hold beside any
// bundle's weight (M3 = 1), a light wind that it holds beside the lightest
// and thickest bundle only, and the strongest.
constexpr double kSinViento = 0, kSoplo = 1e-6, kVientoLeve = 1, kViento = 250;
constexpr double kFrio = -60, kCalor = 60, kHielo = 100;

// Spans and height differences of the line (m), and the screen's pulls (kg).
struct Linea {
    std::int32_t vano, desnivel;
};
constexpr Linea kLineas[] = {{1, 0}, {1, 20}, {1000, 0}, {1000, 20}};
constexpr std::int32_t kTiros[] = {250, 475};

class MecanicoLimitesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::ostringstream sql;
        sql << "INSERT INTO [TABLAS 51_52_53_CM] (Seccion, Cant_Cond_Alumbrado, Peso, Diametro) VALUES ";
        for (const Haz& h : kHaces)
            sql << (&h == kHaces ? "" : ", ") << "(" << h.seccion << ", 0, " << h.peso << ", " << h.diametro << ")";
        ejecutar(sql.str());
    }

    // Zone A made of `z`, then every bundle, line and pull through the
    // mechanics; what fails is counted and the first failures told.
    void recorrer(const Zona& z) {
        std::ostringstream sql;
        sql.precision(17);
        sql << "DELETE FROM ZONAS; INSERT INTO ZONAS (Zona_Id, Estado, Temperatura, Velocidad_Viento, "
               "Espesor_Manguito) VALUES ";
        for (int n = 0; n < 5; ++n)
            sql << (n ? ", " : "") << "('A', " << n + 1 << ", " << z[n].tem << ", " << z[n].vie << ", " << z[n].man
                << ")";
        ejecutar(sql.str());
        Cls_Calc& c = *calc_;
        c.put_ZONA(1);
        c.put_ALUM(0);
        c.put_ALFA(10);
        for (const Haz& h : kHaces)
            for (const Linea& l : kLineas)
                for (std::int32_t tiro : kTiros) {
                    c.put_SEN_CM(h.seccion);
                    c.put_VANO(l.vano);
                    c.put_HSQP(l.desnivel);
                    c.put_TIRO(tiro);
                    c.CaculoMecanico();
                    ++calculos;
                    const std::string falla = fallaDe(c);
                    if (falla.empty()) continue;
                    if (++fallas <= 20) {
                        std::ostringstream o;
                        o << h.peso << " kg/km, " << h.diametro << " mm, vano " << l.vano << " m, desnivel "
                          << l.desnivel << " m, tiro " << tiro << " kg; zona";
                        for (const Estado& e : z) o << " (" << e.tem << ", " << e.vie << ", " << e.man << ")";
                        ADD_FAILURE() << o.str() << ": " << falla;
                    }
                }
    }

    // What is wrong with the last calculation's outcome ("" when nothing).
    std::string fallaDe(Cls_Calc& c) {
        if (c.get_CodError() != 0 || !c.get_DescripError().empty() || !mensajes.empty()) {
            const std::string texto = mensajes.empty() ? c.get_DescripError() : mensajes.back().text;
            mensajes.clear();
            return "error " + std::to_string(c.get_CodError()) + ": " + texto;
        }
        if (c.get_LengthCollectionCalculoMecanico() != 8) return "no rows";
        for (std::int16_t r = 1; r <= 8; ++r)
            for (std::int32_t v : {IT_TIRO, IT_FLECHA, IT_FLECHA_TENDIDO}) {
                const float x = c.get_ItemCollectionCalculoMecanico(r, v);
                if (!std::isfinite(x) || ((r <= 5 || v == IT_FLECHA_TENDIDO) && !(x > 0)))
                    return "row " + std::to_string(r) + " item " + std::to_string(v) + " = " + std::to_string(x);
            }
        if (!std::isfinite(c.get_TSOP()) || !(c.get_TSOP() > 0) || !std::isfinite(c.get_RIEN()))
            return "TSOP " + std::to_string(c.get_TSOP()) + ", RIEN " + std::to_string(c.get_RIEN());
        return {};
    }

    int calculos = 0, fallas = 0;
};

// Every ordering of the temperatures at their bounds that keeps state 3 no
// colder than state 2, with each kind of wind in state 3; the other states
// windy and iced where their loads count (the base row's wind and ice, the
// wind of states 4 and 5).
TEST_F(MecanicoLimitesTest, TemperaturesAtTheirBounds) {
    for (int bits = 0; bits < 32; ++bits) {
        double t[5];
        for (int n = 0; n < 5; ++n) t[n] = (bits >> n) & 1 ? kCalor : kFrio;
        if (t[2] < t[1]) continue;
        for (double vie3 : {kSoplo, kVientoLeve, kViento})
            recorrer({{{t[0], kViento, kHielo},
                       {t[1], kViento, kHielo},
                       {t[2], vie3, kHielo},
                       {t[3], kViento, kHielo},
                       {t[4], kViento, kHielo}}});
    }
    EXPECT_EQ(calculos, 24 * 3 * 4 * 4 * 2);
    EXPECT_EQ(fallas, 0);
}

// Every wind and ice of the states whose loads count, at their bounds, in
// the coldest, the warmest and a mixed climate.
TEST_F(MecanicoLimitesTest, WindsAndIceAtTheirBounds) {
    const double climas[][5] = {{kFrio, kFrio, kFrio, kFrio, kFrio},
                                {kCalor, kCalor, kCalor, kCalor, kCalor},
                                {kCalor, kFrio, kCalor, kFrio, kCalor}};
    int zonas = 0;
    for (const auto& t : climas)
        for (double vie2 : {kSinViento, kSoplo, kViento})
            for (double man2 : {0.0, kHielo})
                for (double vie3 : {kSoplo, kViento})
                    for (double man3 : {0.0, kHielo})
                        for (double vie4 : {kSinViento, kSoplo, kViento})
                            for (double vie5 : {kSinViento, kViento}) {
                                recorrer({{{t[0], kSinViento, 0},
                                           {t[1], vie2, man2},
                                           {t[2], vie3, man3},
                                           {t[3], vie4, kHielo},
                                           {t[4], vie5, kHielo}}});
                                ++zonas;
                            }
    EXPECT_EQ(calculos, zonas * 4 * 4 * 2);
    EXPECT_EQ(fallas, 0);
}

}  // namespace
