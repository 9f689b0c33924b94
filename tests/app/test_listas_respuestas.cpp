// Lists whose answers are numbers show them with the decimal sign of the
// running locale, whatever sign the catalogue or the screen wrote them with;
// texts that are no number stay as they are.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLocale>

#include "General.h"
#include "Utilidades.h"
#include "filascondiciones.h"

namespace {

class ListasRespuestas : public ::testing::Test {
protected:
    void TearDown() override { Regional(QLocale::c()); }
    static void Regional(const QLocale& l) {
        QLocale::setDefault(l);
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }
};

TEST_F(ListasRespuestas, ANumberShowsTheLocalesSignAndKeepsItsDigits) {
    struct Caso {
        const char* respuesta;
        const char* coma;   // shown under es_AR
        const char* punto;  // shown under en_US
    };
    const Caso casos[] = {
        {"0.25", "0,25", "0.25"},
        {"0,5", "0,5", "0.5"},
        {"0.125", "0,125", "0.125"},
        {"0.250", "0,250", "0.250"},  // the catalogue's digits, not a rounded figure
        {"3.3", "3,3", "3.3"},
        {"12", "12", "12"},
        {"1.0", "1,0", "1.0"},
        {"Mayor a 3", "Mayor a 3", "Mayor a 3"},  // no number: as written
        {"Más de 10", "Más de 10", "Más de 10"},
        {"", "", ""},
    };
    for (const Caso& c : casos) {
        const QString r = QString::fromUtf8(c.respuesta);
        Regional(QLocale(QLocale::Spanish, QLocale::Argentina));
        EXPECT_EQ(condiciones::Texto_Respuesta(r), QString::fromUtf8(c.coma)) << c.respuesta;
        Regional(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(condiciones::Texto_Respuesta(r), QString::fromUtf8(c.punto)) << c.respuesta;
    }
}

TEST_F(ListasRespuestas, AListShowsTheFormAndKeepsTheChosenEntry) {
    Regional(QLocale(QLocale::Spanish, QLocale::Argentina));
    QComboBox lista;
    condiciones::Cargar_Lista(&lista, {QStringLiteral("3.3"), QStringLiteral("6.6")}, 1);
    ASSERT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.itemText(0), QStringLiteral("3,3"));
    EXPECT_EQ(lista.itemText(1), QStringLiteral("6,6"));
    EXPECT_EQ(lista.currentIndex(), 1);
    // What is shown reads back as the same number as the stored answer.
    EXPECT_EQ(General::Numero_Guardado(lista.currentText()), General::Numero_Guardado(QStringLiteral("6.6")));
}

}  // namespace
