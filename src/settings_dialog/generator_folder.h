#pragma once

#include "platform/text/cstring.h"

class CGeneratorConfig;

// The folder the generator runs in, from which the relative paths of its
// configuration are taken: the stored script's folder, "" (the current
// folder) without a script path.
CString GeneratorFolder();
// The manuscript folder as the generator finds it, where the skeleton files lie.
CString GeneratorManuscriptFolder(CGeneratorConfig& config);
