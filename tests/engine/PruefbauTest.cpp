// What the sanitizer build must catch beyond GCC's "undefined", which leaves out the cast of a
// floating-point value to an integer type that cannot hold it: the turtle turns every pixel
// coordinate into an integer so.
#include <gtest/gtest.h>

namespace zolmira {
namespace {

TEST(Pruefbau, GleitkommawertAusserhalbDesGanzzahlbereichsBeendetDenProzess) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only in the sanitizer build";
#else
    volatile double gross = 1e10;
    EXPECT_DEATH(
        {
            volatile int ganzzahl = static_cast<int>(gross);
            (void)ganzzahl;
        },
        "outside the range of representable values");
#endif
}

}  // namespace
}  // namespace zolmira
