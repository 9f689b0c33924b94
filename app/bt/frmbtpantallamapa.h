// The map of the climatic zones A to E that the overhead-line mechanical
// inputs offer: a small child window showing the picture Img/map_Argentina.jpg
// of the program folder, closed only by its own Aceptar. It holds no data and
// touches no state, so it may stay open after the screen that opened it and
// after the calculation has ended; one window at a time.
#pragma once

#include "pantallaasistente.h"

class QLabel;

class FrmBTPantallaMapa : public PantallaAsistente {
    Q_OBJECT

public:
    FrmBTPantallaMapa();

    // Shows the map window, or brings the open one to the front.
    static FrmBTPantallaMapa* Mostrar();
    // The open map window, or nullptr.
    static FrmBTPantallaMapa* Abierta();

    void imgAceptar_Click() override;

    // The picture file shown (program folder, Img, map_Argentina.jpg).
    static QString Archivo_Mapa();

protected:
    void Preparar() override;

private:
    void Cargar_Mapa();

    QLabel* picMapa_ = nullptr;
};
