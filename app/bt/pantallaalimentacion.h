// The supply and upstream protection screen of both wizards ("Tipo de
// alimentación"): line voltage, neutral system, kind of protection with its
// rated current and breaking capacity, the network's three-phase and
// single-phase short-circuit currents and the protection's operating time. A
// current or time marked "Desconocido" is taken from the engine's table for
// the rated current and the supply; the user is told that the calculation
// then rests on assumed values. The breaking capacity must cover the
// short-circuit currents typed.
//
// PantallaAlimentacion holds the window, the option clicks, the capacity
// check and the kept numbers; each level adds a small profile class: its
// voltages and protections, its texts, whether a greyed box is emptied, its
// checks, its engine inputs and its routes (FrmBTPantalla16, and
// FrmMTPantalla06 in app/mt).
#pragma once

#include <optional>

#include "Guardados.h"
#include "entregaalimentacion.h"
#include "pantallaasistente.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class PantallaAlimentacion : public PantallaAsistente {
    Q_OBJECT

public:
    // The numbers last kept from the six boxes, none for a box left empty.
    // Each level keeps its own (its screen's Guardados()) with its
    // calculation values: they survive the window, and a new calculation
    // starts them empty.
    using Numeros = Guardados::Alimentacion;

    void Guardar_Datos() override;

protected:
    struct Perfil {
        QStringList tensiones;              // captions of Option1 (the last one is "Otra")
        QStringList protecciones;           // captions of Option3
        QString textoCapacidad;             // caption of the breaking capacity (Label4)
        bool vaciarAlDeshabilitar = false;  // a greyed box loses its text
        // An empty voltage box is formatted as 0 when it gets the focus.
        bool normalizarTension = false;
        QString mascaraListas;  // leave mask of the three lists (empty: "##0.00")
        // The checks' own texts and the voltage range (inclusive).
        QString tensionVacia;
        QString tensionFuera;
        double tensionMinima = 0;
        double tensionMaxima = 0;
        QString capacidadVacia;
        QString trifasicaFuera;
        QString monofasicaFuera;
        QString tituloPregunta;  // title of the adopted-values question
    };
    PantallaAlimentacion(Ficha ficha, Perfil perfil);

private:
    // The constructor's groups of controls, each in a frame of its own on
    // `c` and returned: the line voltage (Frame1), the neutral system
    // (Frame2), the kind of protection (Frame3), the rated current and the
    // breaking capacity (Frame4), the network's three-phase (Frame5) and
    // single-phase (Frame6) short-circuit currents, the protection's
    // operating time (Frame7).
    QGroupBox* Crear_Tension(QWidget* c);
    QGroupBox* Crear_Neutro(QWidget* c);
    QGroupBox* Crear_Proteccion(QWidget* c);
    QGroupBox* Crear_Nominal_Y_Capacidad(QWidget* c);
    QGroupBox* Crear_Tiempo(QWidget* c);
    // The controls' names of a short-circuit current's frame.
    struct ShortCircuitNames {
        QString frame;
        QString title;
        QString options;  // the group Desconocido / Valor
        QString list;     // the value's editable list
        QString unit;     // its unit, kA
        int help;         // the help topic's item
    };
    // A short-circuit current's frame: the options Desconocido and Valor,
    // the value's list (`lista`) and its unit (`unidad`), and its help.
    QGroupBox* Build_Short_Circuit(QWidget* c, const ShortCircuitNames& nombres, QComboBox*& lista, QLabel*& unidad);
    // The number filters of the six boxes.
    void Preparar_Campos_Numericos();

protected:
    // --- the level's profile ---
    // The level's kept numbers.
    virtual Numeros& Numeros_Guardados() = 0;
    // Fills a list with `valores` (kA), no item chosen.
    virtual void Cargar_Combo(QComboBox* combo, const double* valores, int cantidad) = 0;

    // A first visit: the three text boxes empty.
    void Vaciar_Cajas();
    // The kept numbers of the three lists, of the three text boxes.
    void Mostrar_Listas_Guardadas();
    void Mostrar_Cajas_Guardadas();

    // Greys the "Otra"/"Otro" boxes and the two short-circuit lists and fills
    // the three lists with their fixed values.
    void Preparar() override;
    // What the step asks and what the user chose, the figures read from the
    // boxes now; the hand-over and the adopted-values question read this.
    const alimentacion::Registro& Registro_Leido();

    void Opcion_Click(const QString& grupo, int indice) override;
    // The field checks of Siguiente (alimentacion::Rechazos), each refusal
    // with its line.
    void Comprobar(QString& mensajes) override;
    // The adopted-values question; true when the user goes on.
    bool Preguntar_Valores_Adoptados(double trifasica, double monofasica, double tiempo) const;
    // The refusal when the table has no value for the rated current; the
    // rated current's box then takes the focus.
    void Rechazar_Sin_Tabla();
    // Breaking capacity against the three-phase (`trifasica`) or the
    // single-phase current typed; false after showing its message (the
    // capacity's box then takes the focus).
    bool Comprobar_Capacidad(bool trifasica);
    // Both comparisons; stops at the first failure, so one box at most.
    bool Comprobar_Capacidades();
    // Boxes not asked show what a new calculation shows there, empty, never
    // a number kept while they were in use.
    void Vaciar_Grises() override;
    // The box or list of a figure, and the texts typed in the six of them.
    QWidget* Control(alimentacion::Campo campo) const;
    alimentacion::Textos Textos_Tecleados() const;
    void Deshabilitar_Control(QLineEdit* caja);
    void Deshabilitar_Control(QComboBox* lista);

    QLineEdit* Text1_ = nullptr;
    QLineEdit* Text2_ = nullptr;
    QLineEdit* Text3_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QComboBox* Combo2_ = nullptr;
    QComboBox* Combo3_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    QGroupBox* Frame5_ = nullptr;
    QGroupBox* Frame6_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLabel* Label7_ = nullptr;
    QLabel* Label8_ = nullptr;

    // The groups asked are set where the step enables or disables them, the
    // choices where an option is clicked.
    alimentacion::Registro registro_;

private:
    Perfil perfil_;
};
