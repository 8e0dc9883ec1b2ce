#include "shell/font_warmup.h"

// Not done on Windows: the font list there comes from the system's font
// service, and nothing measured there shows that reading it ahead pays.
FontWarmup::FontWarmup() = default;

FontWarmup::~FontWarmup() = default;
