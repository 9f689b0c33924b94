// Cable choice of the low-voltage wizard: the catalogue cables the choices
// made so far admit (supply, utilisation letter and, in the complete
// calculation, installation and the six external-influence classes), with
// the chosen cable's family description and picture. Siguiente hands the
// cable to the engine and keeps its data for the later screens.
#pragma once

#include "Database.h"
#include "pantallaasistente.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;

class FrmBTPantalla14 : public PantallaAsistente {
    Q_OBJECT

public:
    FrmBTPantalla14();

    // Grid columns; 0 and 6 are hidden.
    enum Columna { ColVacia = 0, ColDesignacion, ColCable, ColConductor, ColFases, ColTension, ColDescripcion };
    // Item data of the row, kept in its cells: the cable code (column 1) and
    // the number of cores (column 4).
    static constexpr int kRolValor = Qt::UserRole;

    void Tomar_Datos() override;

    void Cargar_Grilla_mfgCables();
    // The grid's click handling: description and picture of the current row.
    void mfgCables_Click();
    // " - Cat2" for a code ending "II" or "ii", " - Cat1" for one ending "I" or
    // "i", otherwise " ".
    static QString Obtener_Categoria_Cable(const QString& strCable);

protected:
    // The medium-voltage cable choice is this screen with its own window
    // name, first description text, cable query, question and hand-over.
    FrmBTPantalla14(Ficha ficha, const QString& textoInicial);
    // The statement listing the cables the choices admit, and its values.
    virtual void Consulta_Cables(QString& sql, tdb::Params& p) const;

    void Preparar() override;
    bool Confirmar() override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

private:
    void Formatear_Grilla_mfgCables();
    QString Celda(int columna) const;

    QTableWidget* mfgCables_ = nullptr;
    QLabel* picCableImagen_ = nullptr;
    QPlainTextEdit* txtCableDescripcion_ = nullptr;
};
