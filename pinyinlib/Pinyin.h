/* The screen-capture library: the tip window, screen word capture and the global hotkeys.
   Plain C exports; all arguments and results are 32-bit values or handles of the message layer. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(LUMEQA_PINYIN_BUILD)
#define PINYIN_API __attribute__((visibility("default")))
#else
#define PINYIN_API
#endif

typedef uintptr_t PinyinWindow;   /* a window handle of the message layer; 0 is none */
typedef uintptr_t PinyinInstance; /* a module instance handle; only passed through */
typedef uint32_t PinyinColor;     /* 0x00BBGGRR */

PINYIN_API int32_t CreateFlyWin(PinyinWindow host, PinyinColor background, PinyinColor text);
PINYIN_API int32_t DestoryFlyWin(void);
PINYIN_API PinyinColor SetColor_Text(PinyinColor text);
PINYIN_API PinyinColor SetColor_Back(PinyinColor background);
PINYIN_API uintptr_t SetFont_Size(int32_t pixels);
PINYIN_API intptr_t MHWndProc(PinyinWindow window, uint32_t message, uintptr_t wParam,
                              intptr_t lParam);
PINYIN_API int32_t SetGetWord(PinyinInstance instance);
PINYIN_API int32_t StopGetWord(void);
PINYIN_API int32_t IsGetWord(void);
PINYIN_API int32_t SetInstallHook_Flag(int32_t flag, PinyinInstance instance, PinyinWindow host);
PINYIN_API int32_t SetInstallHook_Key(int32_t key, int32_t modifier);
PINYIN_API int32_t SetInstallHook_ReplaceKey(int32_t key, int32_t modifier);

#ifdef __cplusplus
}
#endif
