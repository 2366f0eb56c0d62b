#pragma once
// The reader of text form descriptions:
//
//   object Form2: TForm2
//     Caption = 'Parameter'
//     object KFaktor: TRealEdit
//       Komma = 4
//       Wert = 10.000000000000000000
//       OnChange = KFaktorChange
//     end
//   end
//
// The outer object is the root, which exists already; every nested object is created
// from the class registry, owned by the root, placed on the enclosing control and
// named. Property lines apply in the order they stand, each through its setter; an
// event names a handler the root registered with AddHandler. Values: integers
// (decimal or $hex), reals, 'texts' with '' for a quote and #nnn for a character
// (pieces joined by +, also across lines), identifiers (True, False, handler
// names), sets [a, b], lists ( ... ) and binary data { hex }.
//
// Any fault (unknown class, property or handler, a value of the wrong kind, bad
// syntax) raises EReadError naming the line; what was created so far stays owned by
// the root and is freed with it. So do two limits of the reader:
// - objects and ( ) lists nest at most 256 deep, counted together;
// - Left, Top, Width and Height of a control (and a form's ClientWidth and
//   ClientHeight) must leave a rectangle that int holds:
//   position plus size (a negative size counting as 0) at most 2147483647, and minus
//   one at least -2147483648. Other values are refused, not clamped, since a clamped
//   control would stand elsewhere than written.

#include "platform/core/Errors.h"
#include "platform/ui/Classes.h"

#include <string>
#include <string_view>

void ReadFormDescription(TComponent* Root, std::string_view Description);
