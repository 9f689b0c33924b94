// Two finished calculations for the report tests: a low-voltage circuit with a
// sized neutral and a medium-voltage line with two conductors per phase and no
// neutral, set into the calculation values and an engine object that holds
// their result rows; and a target that records what the report prints.
#pragma once

#include <QLocale>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Calculos.h"
#include "General.h"
#include "NullCalc.h"
#include "impresion.h"

namespace casos {

// An engine object that holds result rows as a finished section calculation
// leaves them.
class MotorConFilas : public NullCalc {
public:
    std::vector<std::array<float, 5>> filas;
    std::array<float, 5> neutro{};
    float ideal = 0;
    std::string resultado;      // the criterion that set the section
    std::string advertencia;    // the warning of a protection that does not protect the section
    std::string observaciones;  // the section's remarks, paragraphs separated by carriage returns
    std::string mecanicas;      // the mechanics' remarks, lines separated by carriage returns

    std::string get_ResultadoSeccion() const override { return resultado; }
    std::string get_AdvertenciaProteccion() const override { return advertencia; }
    // After the mechanics the remarks are theirs; the section's stay apart.
    std::string get_ObservacionesAdicionales() const override { return mecanicas.empty() ? observaciones : mecanicas; }
    std::string get_ObservacionesSeccion() const override { return observaciones; }
    std::string get_ObservacionesMecanicas() const override { return mecanicas; }

    std::int16_t get_LengthCollection() const override { return static_cast<std::int16_t>(filas.size()); }
    float get_ItemCollectionSecciones(std::int16_t Indice, std::int32_t Valor) override {
        if (Indice < 1 || Indice > static_cast<int>(filas.size()) || Valor < 1 || Valor > 5) return 0;
        return filas[Indice - 1][Valor - 1];
    }
    bool get_SeccionNeutro() const override { return !filas.empty() && neutro[0] != 0; }
    float get_ItemCollectionNeutro(std::int32_t Valor) const override {
        if (filas.empty() || Valor < 1 || Valor > 5) return 0;
        return neutro[Valor - 1];
    }
    float get_SeccionIdeal() const override { return ideal; }
};

// Four-core copper PVC cable in conduit inside a building, on a 3 x 380 V
// supply with neutral, a load that generates harmonics; the engine chose
// 2.5 mm², the second smallest section of the cable, so its row is row 2 (one
// smaller, two larger around it). The ground values are those of an earlier
// buried calculation, the 0,6 m/s wind that of an earlier overhead bundle, and
// the 13 % start-drop limit that of an earlier motor calculation, left in the
// disabled box: this one must print none of them. The calculation (4.6)
// applies no solar factor. No motor: the rows carry no start drop.
inline std::shared_ptr<MotorConFilas> Caso_BT() {
    auto& v = Calculos::BT();
    v.strAlimentacionBT = "CA4C";
    v.dblTensionRedBT = 380;
    v.strTipoProteccionBT = "PRIA";
    v.dblCorrienteProteccionBT = 20;
    v.dblCapacidadRupturaBT = 6;
    v.dblIccTrifasicaBT = 4.5;
    v.dblIccMonofasicaBT = 3;
    v.dblTiempoProteccionBT = 10;
    v.dblCorrienteCorregidaBT = 19.6;
    v.dblFactorPotenciaBT = 85;
    v.strCableBT = "KLDQ4C";
    v.strTipoInstalacionBT = "II";
    v.strNumeroCalculoBT = "4.6";
    v.intTemperaturaAmbienteBT = 40;
    v.bolSolBT = false;
    v.bolVientoPedidoBT = false;
    v.dblVelocidadVientoBT = 0.6;
    v.dblCaidaTensionBT = 3;
    v.dblCaidaTensionArranqueBT = 13;
    v.dblLongitudBT = 35;
    v.intConductoresFaseBT = 1;
    v.intConductoresNeutroBT = 1;
    v.dblTemperaturaTerrenoBT = 20;
    v.intResistividadTerrenoBT = 250;
    General::BT().strTipoTendidoBT = "Tipo1";
    General::BT().bolCargaMotorBT = false;
    General::BT().bolMotorElectricoBT = false;
    General::BT().bolArmonicasBT = true;

    auto m = std::make_shared<MotorConFilas>();
    m->filas = {{1.5f, 19.6f, 15.5f, 4.213f, 0},
                {2.5f, 19.6f, 21.f, 2.58346f, 0},
                {4.f, 19.6f, 28.f, 1.6204f, 0},
                {6.f, 19.6f, 36.f, 1.0885f, 0}};
    m->neutro = {2.5f, 11.3f, 21.f, 0, 0};
    m->ideal = 2.5f;
    Calculos::objCalculoBT = m;
    return m;
}

// The low-voltage circuit as a 700 A feeder on single-core cables laid in
// parallel: the engine's rows are those of one conductor, and it chose
// 185 mm² (448,8 A a conductor, a 1,71234 % drop); no neutral sized. The
// counts per phase and of the neutral are the caller's.
inline std::shared_ptr<MotorConFilas> Caso_BT_Paralelo() {
    auto m = Caso_BT();
    m->filas = {{150.f, 700.f, 393.f, 2.1f, 0}, {185.f, 700.f, 448.8f, 1.71234f, 0}, {240.f, 700.f, 533.f, 1.32f, 0}};
    m->ideal = 185.f;
    m->neutro = {};
    Calculos::BT().dblCorrienteCorregidaBT = 700;
    return m;
}

// Single-core aluminium XLPE cables, 13.2 kV three-phase, buried in ground at
// 25 °C of 1.2 K·m/W, two per phase, feeding a motor; the short circuit
// (12.5 kA for 150 ms) fixed 70 mm². The ambient temperature is the default
// the buried route never asks for.
inline std::shared_ptr<MotorConFilas> Caso_MT() {
    auto& v = Calculos::MT();
    v.strAlimentacionMT = "CA3C";
    v.dblTensionRedMT = 13200;
    v.strTipoProteccionMT = "PRIA";
    v.dblCorrienteProteccionMT = 200;
    v.dblCapacidadRupturaMT = 20;
    v.dblIccTrifasicaMT = 12.5;
    v.dblIccMonofasicaMT = 8;
    v.dblTiempoProteccionMT = 150;
    v.dblCorrienteCorregidaMT = 185.4;
    v.dblFactorPotenciaMT = 90;
    v.strCableMT = "OM13AI";
    v.strTipoInstalacionMT = "IE";
    v.strNumeroCalculoMT = "21.5";
    v.intTemperaturaAmbienteMT = 25;
    v.bolSolMT = false;
    v.dblVelocidadVientoMT = 0;
    v.dblCaidaTensionMT = 5;
    v.dblCaidaTensionArranqueMT = 15;
    v.dblLongitudMT = 1200;
    v.intConductoresFaseMT = 2;
    v.intConductoresNeutroMT = 1;
    v.intTemperaturaTerrenoMT = 25;
    v.dblResistividadTerrenoMT = 120;  // K·m/W x 100
    General::MT().bolCargaMotorMT = true;
    General::MT().bolMotorElectricoMT = true;
    General::MT().bolArmonicasMT = false;

    auto m = std::make_shared<MotorConFilas>();
    m->filas = {{50.f, 185.4f, 137.f, 0.087f, 0.61f},
                {70.f, 185.4f, 168.f, 0.063f, 0.44f},
                {95.f, 185.4f, 201.f, 0.047f, 0.33f},
                {120.f, 185.4f, 229.f, 0.038f, 0.27f}};
    m->ideal = 70.f;
    Calculos::objCalculoMT = m;
    return m;
}

// A target that records what the report prints: each line with its position
// and font, and each picture with its place. A monospaced font whose glyph is
// 0.6 of the size wide and whose line is 1.2 of the size high, on a drawable
// width of `ancho` twips.
class Grabadora : public DestinoInforme {
public:
    struct Linea {
        double x, y;
        QString texto;
        bool negrita;
        double puntos;
        QString fuente;
    };
    struct Dibujo {
        double x, y, ancho, alto;
    };
    std::vector<Linea> lineas;
    std::vector<Dibujo> dibujos;
    QString tag;
    bool fin = false;
    int fallarEnLinea = -1;  // the index of the line the target refuses
    double ancho = 10000;

    double ScaleWidth() const override { return ancho; }
    double TextWidth(const QString& t) const override { return t.size() * FontSize * 20 * 0.6; }
    double TextHeight() const override { return FontSize * 20 * 1.2; }
    bool Print(const QString& t) override {
        if (static_cast<int>(lineas.size()) == fallarEnLinea) return false;
        lineas.push_back({CurrentX, CurrentY, t, FontBold, FontSize, FontName});
        CurrentX = 0;
        CurrentY += TextHeight();
        return true;
    }
    bool PaintPicture(const Imagen& img, double x, double y) override {
        if (img.Vacia()) return false;
        dibujos.push_back({x, y, img.tamano.width(), img.tamano.height()});
        return true;
    }
    bool EndDoc() override {
        fin = true;
        return true;
    }
    void SetTag(const QString& t) override { tag = t; }

    // The lines with some text (blank lines left out).
    QStringList Textos() const {
        QStringList r;
        for (const auto& l : lineas)
            if (!l.texto.trimmed().isEmpty()) r << l.texto;
        return r;
    }
    // The line that begins (after its indent) with `etiqueta`.
    const Linea* Buscar(const QString& etiqueta, int desde = 0) const {
        const int i = Indice(etiqueta, desde);
        return i < 0 ? nullptr : &lineas[static_cast<size_t>(i)];
    }
    int Indice(const QString& etiqueta, int desde = 0) const {
        for (size_t i = static_cast<size_t>(desde); i < lineas.size(); ++i)
            if (lineas[i].texto.trimmed().startsWith(etiqueta)) return static_cast<int>(i);
        return -1;
    }
};

// The calculation values, the screens' state and the engine objects of both
// levels as a test found them, put back when it ends.
class EstadoCalculos {
public:
    EstadoCalculos()
        : bt_(Calculos::BT()),
          mt_(Calculos::MT()),
          gbt_(General::BT()),
          gmt_(General::MT()),
          motorBT_(Calculos::objCalculoBT),
          motorMT_(Calculos::objCalculoMT) {}
    ~EstadoCalculos() {
        Calculos::BT() = bt_;
        Calculos::MT() = mt_;
        General::BT() = gbt_;
        General::MT() = gmt_;
        Calculos::objCalculoBT = motorBT_;
        Calculos::objCalculoMT = motorMT_;
    }
    EstadoCalculos(const EstadoCalculos&) = delete;
    EstadoCalculos& operator=(const EstadoCalculos&) = delete;

private:
    Calculos::ValoresBT bt_;
    Calculos::ValoresMT mt_;
    General::EstadoBT gbt_;
    General::EstadoMT gmt_;
    std::shared_ptr<_Cls_Calc> motorBT_;
    std::shared_ptr<_Cls_Calc> motorMT_;
};

// Numbers in the comma locale of the program's users, for the life of a test.
class LocaleComa {
public:
    LocaleComa() : anterior_(QLocale()), separador_(General::strSeparadorDecimal) {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }
    ~LocaleComa() {
        QLocale::setDefault(anterior_);
        General::strSeparadorDecimal = separador_;
    }

private:
    QLocale anterior_;
    QString separador_;
};

}  // namespace casos
