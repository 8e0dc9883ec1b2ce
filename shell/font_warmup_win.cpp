#include "shell/font_warmup.h"

// Windows keeps its font list in the system; there is no per-process
// configuration to read ahead.
FontWarmup::FontWarmup() = default;

FontWarmup::~FontWarmup() = default;
