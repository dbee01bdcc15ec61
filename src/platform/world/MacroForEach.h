#pragma once
// PX_FOR_EACH_ARG(M, ctx, a, b, c) expands to M(ctx, a) M(ctx, b) M(ctx, c); up to 96 arguments.

#define PX_EXPAND_(...) PX_EXPAND4_(PX_EXPAND4_(PX_EXPAND4_(PX_EXPAND4_(__VA_ARGS__))))
#define PX_EXPAND4_(...) PX_EXPAND3_(PX_EXPAND3_(PX_EXPAND3_(PX_EXPAND3_(__VA_ARGS__))))
#define PX_EXPAND3_(...) PX_EXPAND2_(PX_EXPAND2_(PX_EXPAND2_(PX_EXPAND2_(__VA_ARGS__))))
#define PX_EXPAND2_(...) PX_EXPAND1_(PX_EXPAND1_(PX_EXPAND1_(PX_EXPAND1_(__VA_ARGS__))))
#define PX_EXPAND1_(...) __VA_ARGS__
#define PX_PARENS_ ()

#define PX_FOR_EACH_ARG(macro, ctx, ...) __VA_OPT__(PX_EXPAND_(PX_FOR_EACH_HELPER_(macro, ctx, __VA_ARGS__)))
#define PX_FOR_EACH_HELPER_(macro, ctx, a1, ...) \
  macro(ctx, a1) __VA_OPT__(PX_FOR_EACH_AGAIN_ PX_PARENS_(macro, ctx, __VA_ARGS__))
#define PX_FOR_EACH_AGAIN_() PX_FOR_EACH_HELPER_
