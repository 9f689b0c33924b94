// The help icons of the supply and load screens: a small picture button
// named "ImgHelp(<item>)" beside the field it explains; a click shows the
// context-help topic (grupo, item) in the modal help window.
#pragma once

class BotonImagen;
class QWidget;

BotonImagen* Crear_ImgHelp(int grupo, int item, QWidget* padre);
