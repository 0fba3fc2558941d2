/* The capture engine libPY.so, loaded by name at run time by the screen-capture library.
   It finds the text drawn at a screen point and reports it with the registered message
   "BL_HASSTRING". */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(LUMEQA_PY_BUILD)
#define PY_API __attribute__((visibility("default")))
#else
#define PY_API
#endif

/* Command 1000 arms the engine at screen point (x, y): it finds the text there and then posts
   "BL_HASSTRING" to `window` (wParam 0 when it has text). Command 1002 (all arguments 0)
   disarms it. */
PY_API int32_t BL_SetFlag32(uint32_t command, uintptr_t window, int32_t x, int32_t y);
/* Copies the text found last, GB18030, zero-terminated and cut at a character boundary to fit
   `size` bytes. `extra` receives 0. */
PY_API int32_t BL_GetText32(char* buffer, int32_t size, int32_t* extra);
/* Called once after loading; 0 is a failure. */
PY_API int32_t SetNHW32(void);
/* Called once before unloading. */
PY_API int32_t ResetNHW32(void);

#ifdef __cplusplus
}
#endif
