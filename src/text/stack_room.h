// How much of the host stack is left for recursion.
//
// The scanner and the molder recurse once per level of nesting in what they
// read or write. Their depth limits keep ordinary scripts far from the edge,
// but they may be entered when the evaluator has already used most of the
// stack, and a sanitizer build makes every frame several times larger. So
// both also stop going deeper when the room left on the current thread's
// stack falls below a safety margin, and fall back to their cut forms.
#pragma once

namespace kelvo {

// True when less than the safety margin of stack remains below the caller.
// When the stack's bounds cannot be learned this is always false and the
// depth limits alone apply.
bool stack_room_low();

}  // namespace kelvo
