// The help icons of the wizard screens: a small picture button named
// "ImgHelp(<item>)" beside the field it explains; a click shows the
// context-help topic (grupo, item) in the modal help window. Pointed at, it
// shows the topic's title, or with `titulo` false the button's own "?".
// The wizard windows make it a Tab stop, after the field it explains, and
// Space or Return on it shows the topic.
#pragma once

class BotonImagen;
class QWidget;

BotonImagen* Crear_ImgHelp(int grupo, int item, QWidget* padre, bool titulo = true);
