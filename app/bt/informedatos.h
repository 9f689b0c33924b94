// The data report step of both wizards ("Informe de datos"): read-only, in
// four grids, the supply and protection data, the load data, the design
// characteristics of the line and the chosen phase section with its
// neutral (when the circuit has one). It computes nothing: the three data grids come from the
// calculation values, the section grid from the rows that the last full
// section calculation left in the level's engine object. Nothing is kept or
// saved; every load builds the four grids again.
//
// PantallaInformeDatos is the step; each level adds its profile: the rows of
// the three data grids (labels, units, value texts, which rows are shown)
// and the parallel conductor counts (FrmBTPantalla26 below; the
// medium-voltage step in app/mt).
#pragma once

#include <QString>
#include <vector>

#include "pantallaasistente.h"

class QTableWidget;

class PantallaInformeDatos : public PantallaAsistente {
    Q_OBJECT

public:
    // One row of a data grid.
    struct FilaDato {
        QString etiqueta;
        QString unidad;
        QString valor;
    };

    // Value texts: a mask ("######0.00"), the number rounded half to even to
    // two decimals in its shortest form, a yes/no flag.
    static QString Mascara(double valor, const QString& mascara);
    static QString Redondeado(double valor);
    static QString Si_No(bool valor);

protected:
    PantallaInformeDatos(Ficha ficha);

    // --- the level's profile ---
    virtual std::vector<FilaDato> Filas_Fuente() const = 0;
    virtual std::vector<FilaDato> Filas_Carga() const = 0;
    virtual std::vector<FilaDato> Filas_Conductor() const = 0;
    virtual int Conductores_Fase() const = 0;
    virtual int Conductores_Neutro() const = 0;

    void Preparar() override;

private:
    QTableWidget* Crear_Grilla(const char* nombre, int filasVisibles, bool unaFila);
    void Formatear_Grilla(QTableWidget* grilla, const QString& titulo);
    void Formatear_Grilla_mfgDatosSeccion();
    void Cargar_Grilla(QTableWidget* grilla, const std::vector<FilaDato>& filas);
    void Cargar_Grilla_mfgDatosSeccion();
    static void Seleccionar_Primera(QTableWidget* grilla);

    QTableWidget* mfgDatosFuente_ = nullptr;
    QTableWidget* mfgDatosCarga_ = nullptr;
    QTableWidget* mfgDatosConductor_ = nullptr;
    QTableWidget* mfgDatosSeccion_ = nullptr;
};

// The low-voltage step frmBTPantalla26.
class FrmBTPantalla26 : public PantallaInformeDatos {
    Q_OBJECT

public:
    FrmBTPantalla26();

protected:
    std::vector<FilaDato> Filas_Fuente() const override;
    std::vector<FilaDato> Filas_Carga() const override;
    std::vector<FilaDato> Filas_Conductor() const override;
    int Conductores_Fase() const override;
    int Conductores_Neutro() const override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;
};
