// The wizard's return to a step whose next step did not stay.
//
// A step whose load cannot go on (its calculation failed and the failure has
// been told) gives up its place: it unloads itself while loading. The step
// that moved on to it then loads again, going back, with what it kept on
// leaving (PantallaAsistente's Avanzar). While it loads so, it repeats no
// notice of its own load: the failure stays the one box of the user's action.
#pragma once

class PantallaAsistente;

namespace asistente {

// A step gives up its place while loading: it is unloaded and the step that
// is moving on to it is told so (Lugar_Cedido).
void Ceder_Lugar(PantallaAsistente* paso);
// Whether a step has given up its place since the last call; the call
// forgets it.
bool Lugar_Cedido();

// True while a step loads again after the step that followed it did not stay.
bool Regreso_Tras_Fallo();

// Marks the loads run while it lives as such a return.
class Regreso {
public:
    Regreso();
    ~Regreso();
    Regreso(const Regreso&) = delete;
    Regreso& operator=(const Regreso&) = delete;
};

}  // namespace asistente
