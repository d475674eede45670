/*
 * Checks that mitSchlusspunkt adds a full stop to a message only if its last byte sorts above '.',
 * so ',' (44) and '-' (45) get none while '/' (47) does.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Fehler.h"

namespace zolmira {
namespace {

struct Schlusspunktfall {
    std::string text;
    std::string angezeigt;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
void PrintTo(const Schlusspunktfall& fall, std::ostream* aus) { *aus << fall.text; }

class Schlusspunkt : public ::testing::TestWithParam<Schlusspunktfall> {};

TEST_P(Schlusspunkt, NurNachZeichenHinterDemPunkt) {
    EXPECT_EQ(mitSchlusspunkt(GetParam().text), GetParam().angezeigt);
}

// No name generator is passed, so cases are numbered by position and inserting one renumbers those
// after it. The ü case needs its last byte, 0xBC, compared as unsigned: as a signed char it is
// negative and would sort below '.'.
INSTANTIATE_TEST_SUITE_P(
    Fehlertexte, Schlusspunkt,
    ::testing::Values(Schlusspunktfall{"Fehler bei Bereichsprüfung", "Fehler bei Bereichsprüfung."},
                      Schlusspunktfall{"'ab' ist kein gültiger Gleitkommawert",
                                       "'ab' ist kein gültiger Gleitkommawert."},
                      Schlusspunktfall{"Schon da.", "Schon da."},
                      Schlusspunktfall{"Fragezeichen?", "Fragezeichen?."},  // '?' > '.'
                      Schlusspunktfall{"Komma,", "Komma,"},                 // ',' < '.'
                      Schlusspunktfall{"Strich-", "Strich-"},               // '-' < '.'
                      Schlusspunktfall{"Schräg/", "Schräg/."},              // '/' > '.'
                      Schlusspunktfall{"Endet mit ü", "Endet mit ü."},      // UTF-8 bytes > '.'
                      Schlusspunktfall{"", ""}));

}  // namespace
}  // namespace zolmira
