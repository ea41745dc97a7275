#pragma once

/// Registers the program's pictures and help document. The library is
/// static, so the linker would otherwise drop them; safe to call often.
void initKivroResources();
