// Energy-efficiency inputs of a low-voltage circuit: the load factor in
// percent, the hours of use of the installation per year and the price of
// one kilowatt-hour. Shown after the section result, or after the overhead
// -line mechanical results, when the user asked for the energy-efficiency
// comparison on the conditions screen. Siguiente checks, keeps and hands the
// three figures to the engine, runs the efficiency calculation (whose
// comparison the final screen shows) and goes on to the cable prices.
#pragma once

#include "Guardados.h"
#include "pantallaasistente.h"

class QLineEdit;

class FrmBTPantalla23 : public PantallaAsistente {
    Q_OBJECT

public:
    FrmBTPantalla23();

    // The numbers last kept from the three boxes, none for a box left empty,
    // with the level's calculation values: they outlive the window and a
    // new calculation replaces them.
    using Numeros = ::Guardados::BT::Eficiencia;
    static Numeros& Guardados();

    // A year has no more hours of use than this.
    static constexpr double kHorasAnio = 8760;

    void Guardar_Datos() override;
    void Tomar_Datos() override;

protected:
    void Recuperar_Propios(Caso caso) override;
    bool Aplicar_Dato(const QString& datoId, const QString& valor) override;
    void Comprobar(QString& mensajes) override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

private:
    QLineEdit* Text1_ = nullptr;
    QLineEdit* Text2_ = nullptr;
    QLineEdit* Text3_ = nullptr;
};
