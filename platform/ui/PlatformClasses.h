#pragma once
// The platform layer's one registration call. It puts every class of the layer (the
// components, controls, edits, the up-down, the form and the standard controls) in the
// class registry, with the properties form descriptions give them. The registry starts
// empty: call this (or the registration of a library above, which calls it) before
// reading any form description. Safe to call more than once.
void RegisterPlatformClasses();
