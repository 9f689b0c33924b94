// Overhead-line mechanical inputs of a self-supporting pre-assembled cable:
// horizontal span, height difference between the two supports, nominal
// section of the bundle, additional public-lighting conductors, climatic
// zone, desired pull of the carrier and the angle of the guy with the
// retention pole. Only the installation "Tendido con morsetería" (4.1)
// comes this way, after the section result.
//
// The validated Siguiente (ImgSiguiente, above the separator) checks the
// three boxes, keeps and hands the seven values to the engine and shows the
// mechanical results, whose load calculates. The Siguiente of the bottom row
// (imgSiguiente1), where every other step has its Siguiente, does the same
// but passes the results step unseen: it calculates on the values just
// handed over and goes on to the step after it (the energy efficiency when
// it is wanted, else the prices), where Anterior shows the results. Guardar
// opens the low-voltage save window; MAPA the map of the climatic zones.
#pragma once

#include "pantallaasistente.h"

class QComboBox;
class QLabel;
class QLineEdit;

class FrmBTPantalla24 : public PantallaAsistente {
    Q_OBJECT

public:
    FrmBTPantalla24();

    void imgSiguiente_Click() override;
    void imgSiguiente1_Click();
    void imgGuardar_Click();
    void imgMapa_Click();
    void Guardar_Datos() override;
    void Tomar_Datos() override;

    // The pulls offered, kg, in list order (item data of Combo4).
    static constexpr int kTiros[] = {475, 350, 350, 250};

protected:
    void Preparar() override;
    void Recuperar_Propios(Caso caso) override;
    bool Aplicar_Dato(const QString& datoId, const QString& valor) override;
    void Comprobar(QString& mensajes) override;
    bool Confirmar() override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

private:
    // The step's controls, top to bottom, in the content area `c`.
    void Crear_Marco_Datos(QWidget* c);
    void Crear_Mensaje(QWidget* c);
    void Crear_Botones(QWidget* c);
    void Preparar_Campos();

    // The bundle's section opens on the "Sección seleccionada" of the section
    // step, when the list has it.
    void Seguir_Seccion_Elegida();
    // The chosen section the list last followed (nothing: none), kept with
    // the level's calculation values.
    static std::optional<double>& dblSeccionSeguida();

    void Cargar_Combo1();
    void Cargar_Combo2();
    void Cargar_Combo3();
    void Cargar_Combo4();

    QLineEdit* Text1_ = nullptr;
    QLineEdit* Text2_ = nullptr;
    QLineEdit* Text3_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QComboBox* Combo2_ = nullptr;
    QComboBox* Combo3_ = nullptr;
    QComboBox* Combo4_ = nullptr;
    QLabel* lblMensaje_ = nullptr;
};
