/*
 * Asks the X server whether a window manager has announced itself on the root window, through Xlib
 * functions looked up at run time. Another video system, a missing library or a missing function
 * answers false, so true comes only from a lookup that was really made.
 */
#include "platform/X11Desktop.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

bool X11Desktop::WithoutWindowManager(void* sdlWindow) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo reads the version out of the struct, so it has to be filled in first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  // SDL loads Xlib at run time; so does this, and the build needs no X11 library of its own.
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (!xlib) return false;
  using InternAtom = Atom (*)(Display*, const char*, Bool);
  using GetWindowProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                    unsigned long*, unsigned char**);
  using Free = int (*)(void*);
  auto internAtom = reinterpret_cast<InternAtom>(SDL_LoadFunction(xlib, "XInternAtom"));
  auto getProperty = reinterpret_cast<GetWindowProperty>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
  auto xfree = reinterpret_cast<Free>(SDL_LoadFunction(xlib, "XFree"));
  bool none = false;
  if (internAtom && getProperty && xfree) {
    // True asks for the atom only if it exists: None means that no client ever named it, so the
    // property cannot be set.
    const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = check != None &&
                       getProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                   &count, &after, &data) == Success &&
                       type == XA_WINDOW && count == 1;
    // Xlib may have allocated data even when the type or count fails the test, so it is freed
    // either way, and before the library holding xfree is unloaded.
    if (data) xfree(data);
    none = !found;
  }
  SDL_UnloadObject(xlib);
  return none;
#else
  (void)sdlWindow;
  return false;
#endif
}
