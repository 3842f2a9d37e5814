// The Zare layer as the rest of the program sees it.
//
// Boot calls `register_view_layer` once, before the boot modules run, and
// asks `view_screen_size` for the size it gives the screen face. Everything
// else reaches Zare through the natives of the view group (view.cpp).
#pragma once

namespace kelvo {

// Prepares the layer's host state (records, debug switch). Opens no display.
void register_view_layer();

// The screen size in pixels as the window system reports it; false when
// there is no display (the caller then keeps its fallback size).
bool view_screen_size(int& width, int& height);

}  // namespace kelvo
