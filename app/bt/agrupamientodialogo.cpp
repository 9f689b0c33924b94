#include "agrupamientodialogo.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <optional>

#include "CalcInterface.h"
#include "General.h"
#include "Mensajes.h"
#include "Utilidades.h"
#include "agrupamientocatalogo.h"
#include "sujeciondialogo.h"

DialogoAgrupamiento::DialogoAgrupamiento(Ficha ficha) : PantallaAsistente(std::move(ficha)) {}

void DialogoAgrupamiento::Filas_Preguntas(QButtonGroup* grupo, const std::array<QRadioButton*, kPreguntas>& radios,
                                          const std::array<QComboBox*, kPreguntas>& listas) {
    grupoRadios_ = grupo;
    radios_ = radios;
    listas_ = listas;
}

void DialogoAgrupamiento::Pedir_Radio(int fila, bool pedida) {
    if (fila < 0 || fila >= kPreguntas) return;
    preguntas_.radios[static_cast<size_t>(fila)] = pedida;
    if (QRadioButton* r = radios_[static_cast<size_t>(fila)]) r->setVisible(pedida);
}

void DialogoAgrupamiento::Pedir_Lista(int fila, bool pedida) {
    if (fila < 0 || fila >= kPreguntas) return;
    preguntas_.listas[static_cast<size_t>(fila)] = pedida;
    if (QComboBox* l = listas_[static_cast<size_t>(fila)]) l->setVisible(pedida);
}

void DialogoAgrupamiento::Preparar() {
    // Modal to the conditions step; what a click keeps is put back unless
    // the dialog is accepted.
    sujecion_ = new SujecionDialogo(this);
    filaLeida_ = false;
    lugarElegido_ = false;
    lugarPerdido_ = false;
    sinRespuesta_ = false;
    Cargar_Lugares();
}

// --- restore ------------------------------------------------------------------------------------------

void DialogoAgrupamiento::Ordenar_Datos(std::vector<std::pair<QString, QString>>& filas) {
    agrupamiento::Ordenar_Restauracion(filas);
}

bool DialogoAgrupamiento::Aplicar_Dato(const QString& datoId, const QString& valor) {
    // The rows come slot first, then the lists, the radio last.
    if (datoId == QLatin1String("Option1")) {
        filaLeida_ = true;
        const std::optional<int> n = agrupamiento::Indice_Guardado(valor, kLugares);
        if (!n || !Lugar_Disponible(*n)) {
            lugarPerdido_ = true;
            return false;
        }
        Elegir_Lugar(*n);
        lugarElegido_ = true;
        return true;
    }
    static const QStringList claves = {QStringLiteral("Combo1"), QStringLiteral("Combo2"), QStringLiteral("Combo3"),
                                       QStringLiteral("Combo4")};
    if (const int fila = static_cast<int>(claves.indexOf(datoId)); fila >= 0) {
        filaLeida_ = true;
        QComboBox* lista = listas_[static_cast<size_t>(fila)];
        if (!lista || !preguntas_.listas[static_cast<size_t>(fila)]) return false;  // a question not asked keeps none
        const std::optional<int> n = agrupamiento::Indice_Guardado(valor, lista->count());
        if (!n) {
            // A count saved with a longer list, say: no answer, not the first.
            lista->setCurrentIndex(-1);
            sinRespuesta_ = true;
            return false;
        }
        lista->setCurrentIndex(*n);
        return true;
    }
    if (datoId == QLatin1String("_Option2")) {
        filaLeida_ = true;
        const std::optional<int> n = agrupamiento::Indice_Guardado(valor, kPreguntas);
        // Only a grouping with laying modes reads the radio: it must name
        // one of them.
        const bool modo = n && preguntas_.radios[static_cast<size_t>(*n)];
        if (preguntas_.Hay_Radios() && !modo) {
            agrupamiento::Quitar_Eleccion(grupoRadios_);
            sinRespuesta_ = true;
            return false;
        }
        return n && Elegir_Radio(*n);
    }
    return false;
}

void DialogoAgrupamiento::Revisar_Guardado() {
    // Saved rows without an available slot say nothing of the slot shown.
    const bool todo = lugarPerdido_ || (filaLeida_ && !lugarElegido_);
    if (!todo && !sinRespuesta_) return;
    if (todo) {
        Elegir_Lugar(0);
        for (size_t i = 0; i < listas_.size(); ++i)
            if (listas_[i] && preguntas_.listas[i]) listas_[i]->setCurrentIndex(-1);
        agrupamiento::Quitar_Eleccion(grupoRadios_);
    }
    Marcar_Agrupamiento(false);
}

QWidget* DialogoAgrupamiento::Campo_Sin_Respuesta() const {
    std::array<int, kPreguntas> elegidas{};
    for (size_t i = 0; i < listas_.size(); ++i) elegidas[i] = listas_[i] ? listas_[i]->currentIndex() : -1;
    int radio = -1;
    for (size_t i = 0; i < radios_.size(); ++i)
        if (radios_[i] && radios_[i]->isChecked()) radio = static_cast<int>(i);
    const std::optional<agrupamiento::Falta> falta = agrupamiento::Sin_Respuesta(preguntas_, elegidas, radio);
    if (!falta) return nullptr;
    const auto fila = static_cast<size_t>(falta->fila);
    return falta->radio ? static_cast<QWidget*>(radios_[fila]) : listas_[fila];
}

// --- Aceptar ---------------------------------------------------------------------------------------------

void DialogoAgrupamiento::imgAceptar_Click() {
    // A question left unanswered (a saved answer the list no longer holds)
    // is asked, not taken as its first answer.
    if (QWidget* falta = Campo_Sin_Respuesta()) {
        msg::Mostrar(agrupamiento::kIngreseDatos, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
        Enfocar_Rechazado(falta);
        return;
    }
    if (sujecion_) sujecion_->Aceptado();
    // The opener's grouping data count as given from now on.
    Marcar_Agrupamiento(true);
    Tomar_Datos();
    Guardar_Datos();  // the four answer indexes
    if (Formularios::EstadoPantalla* e = Estado()) {
        e->bolVisitado = true;
        e->bolCargarBD = false;
    }
    Devolver_Factor();
    asistente::Descargar(this);
}

void DialogoAgrupamiento::Devolver_Factor() {
    AgrupamientoPaso* abridor = Agrupamiento_Abridor();
    _Cls_Calc* m = Motor();
    if (!abridor || !m) return;
    m->CalcularSecciones(true);
    abridor->Aceptado(m->get_CorreccionPorAgrupamiento());
}
