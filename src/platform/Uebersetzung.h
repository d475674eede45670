#pragma once

namespace zolmira {

// Loads Qt's German texts (buttons and questions of the file dialogs, column heads) into
// the application; without the catalogue installed they stay English.
void qtTexteAufDeutsch();

}  // namespace zolmira
