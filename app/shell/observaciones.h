// The engine's remarks as the program shows and prints them.
#pragma once

#include <QString>

// The engine's remarks as the remarks box shows them: the engine separates
// its paragraphs with carriage returns, and the box runs them on as one text.
// A run of carriage returns between two words becomes one blank ("línea." and
// "Por" give "línea. Por"); one next to a blank or a line feed, or at either
// end of the text, is dropped. Nothing else changes.
QString Observaciones_Seguidas(const QString& texto);
