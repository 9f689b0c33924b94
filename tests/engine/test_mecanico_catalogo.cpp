// Overhead-line mechanics over the whole shipped catalogue: every zone, every
// pre-assembled bundle, spans of 5 to 100 m with and without a height
// difference and every pull the mechanical inputs screen offers. No state may
// pull above the chosen pull by more than one kilogram, the largest pull
// stays within two kilograms of it, and the rows are the change of state,
// solved independently, from one state at the chosen pull.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "CambioDeEstadoOraculo.h"
#include "EngineFixture.h"

namespace {

// The pulls of the screen's list (kg): 475, 350 (twice, post and facade) and 250.
constexpr std::int32_t kTiros[] = {475, 350, 250};

struct EstadoClimatico {
    double tem, vie, man;
};

struct Zona {
    std::string letra;
    std::vector<EstadoClimatico> estados;
};

struct Haz {
    double seccion;
    std::int16_t alumbrado;
    double peso, diametro;  // kg/km, mm
};

class MecanicoCatalogoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(usarCatalogoEnviado());

        tdb::Connection con;
        tdb::Error err;
        ASSERT_TRUE(con.open(dir_ / "Cables.db", tdb::OpenMode::ReadOnly, &err)) << err.text;
        tdb::Recordset rs;
        ASSERT_TRUE(
            con.query("SELECT Zona_Id, Temperatura, Velocidad_Viento, Espesor_Manguito FROM ZONAS "
                      "ORDER BY Zona_Id, Estado",
                      rs, &err))
            << err.text;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const std::string letra = rs.get("Zona_Id").toString();
            if (zonas.empty() || zonas.back().letra != letra) zonas.push_back({letra, {}});
            zonas.back().estados.push_back({rs.get("Temperatura").toDouble(), rs.get("Velocidad_Viento").toDouble(),
                                            rs.get("Espesor_Manguito").toDouble()});
        }
        ASSERT_TRUE(
            con.query("SELECT Seccion, Cant_Cond_Alumbrado, Peso, Diametro FROM [TABLAS 51_52_53_CM] "
                      "ORDER BY Seccion, Cant_Cond_Alumbrado",
                      rs, &err))
            << err.text;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            haces.push_back({rs.get("Seccion").toDouble(),
                             static_cast<std::int16_t>(rs.get("Cant_Cond_Alumbrado").toDouble()),
                             rs.get("Peso").toDouble(), rs.get("Diametro").toDouble()});
    }

    std::vector<Zona> zonas;
    std::vector<Haz> haces;
};

// Loads per metre of the five states as the method forms them: own weight in
// states 1 and 2, with ice and wind in 3, with wind in 4 and 5; and the load
// of a whole zone row (weight, ice and wind), the load of the base state the
// critical span chooses.
struct Cargas {
    double estado[6];
    double fila[6];
};

Cargas cargas(const Zona& z, const Haz& h) {
    const double p = h.peso / 1000;
    auto viento = [&](double v) { return 4.5E-6 * v * v * h.diametro; };
    auto hielo = [&](double e) { return 0.0029 * e * (h.diametro + e); };
    Cargas c{};
    for (int n = 1; n <= 5; ++n) {
        const EstadoClimatico& s = z.estados[static_cast<std::size_t>(n - 1)];
        const double vie = n >= 3 ? viento(s.vie) : 0;
        const double man = n == 3 ? hielo(s.man) : 0;
        c.estado[n] = std::hypot(p + man, vie);
        c.fila[n] = std::hypot(p + hielo(s.man), viento(s.vie));
    }
    return c;
}

TEST_F(MecanicoCatalogoTest, NoStateExceedsTheChosenPull) {
    ASSERT_EQ(zonas.size(), 5u);
    ASSERT_EQ(haces.size(), 15u);
    Cls_Calc& c = *calc_;
    c.put_ALFA(30);
    int fallos = 0;
    for (const Zona& z : zonas) {
        ASSERT_EQ(z.estados.size(), 5u) << z.letra;
        for (const Haz& h : haces) {
            const Cargas w = cargas(z, h);
            for (std::int32_t vano = 5; vano <= 100; ++vano) {
                for (std::int32_t desnivel : {0, 2}) {
                    for (std::int32_t tiro : kTiros) {
                        c.put_ZONA(z.letra[0] - 64);
                        c.put_SEN_CM(static_cast<float>(h.seccion));
                        c.put_ALUM(h.alumbrado);
                        c.put_VANO(vano);
                        c.put_HSQP(desnivel);
                        c.put_TIRO(tiro);
                        c.CaculoMecanico();
                        auto caso = [&] {
                            std::ostringstream o;
                            o << "zona " << z.letra << ", " << h.seccion << " mm2 + " << h.alumbrado << ", vano "
                              << vano << " m, desnivel " << desnivel << " m, tiro " << tiro << " kg:";
                            for (std::int16_t n = 1; n <= 5; ++n)
                                o << " " << c.get_ItemCollectionCalculoMecanico(n, IT_TIRO);
                            return o.str();
                        };
                        if (c.get_CodError() != 0 || c.get_LengthCollectionCalculoMecanico() != 8) {
                            if (++fallos <= 20) ADD_FAILURE() << caso() << " " << c.get_DescripError();
                            continue;
                        }
                        double tir[6] = {};
                        double mayor = 0;
                        for (std::int16_t n = 1; n <= 5; ++n) {
                            tir[n] = c.get_ItemCollectionCalculoMecanico(n, IT_TIRO);
                            mayor = std::max(mayor, tir[n]);
                        }
                        const bool enElTiro = mayor <= tiro + 1 && mayor >= tiro - 2;

                        // Some state at the chosen pull gives every row: each
                        // pull is the physical root from it to the kilogram.
                        auto desde = [&](double w0, double t0) {
                            for (int n = 1; n <= 5; ++n) {
                                const oraculo::Raiz r = oraculo::cambioDeEstado(
                                    vano, tiro, w0, t0, w.estado[n], z.estados[static_cast<std::size_t>(n - 1)].tem);
                                if (!(tir[n] > std::max(r.c, 0.0)) || std::fabs(tir[n] - r.raiz) > 1 + 1e-6)
                                    return false;
                            }
                            return true;
                        };
                        bool fisico = false;
                        for (int k = 1; k <= 5 && !fisico; ++k) {
                            const double t0 = z.estados[static_cast<std::size_t>(k - 1)].tem;
                            fisico = desde(w.estado[k], t0) || ((k == 2 || k == 3) && desde(w.fila[k], t0));
                        }
                        if ((!enElTiro || !fisico) && ++fallos <= 20)
                            ADD_FAILURE() << caso() << (enElTiro ? "" : " (largest pull off the chosen one)")
                                          << (fisico ? "" : " (not the change of state from a state at the pull)");
                    }
                }
            }
        }
    }
    EXPECT_EQ(fallos, 0);
    EXPECT_TRUE(mensajes.empty());
}

}  // namespace
