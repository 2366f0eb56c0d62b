# molekuele_parameter_facts(DFM HEADER): writes HEADER, the parameter window's table of
# facts (key, caption, decimals, designed value, range of every value control), read
# from its form description DFM, and reconfigures when DFM changes, so the next build
# takes an edit of the form. The header needs no Qt: the simulation's defaults, the
# runner and the browser page read it.
#
# What the form gives: each real edit's name, Komma and Wert, the integer edit's name and
# wert, each check box's name, Caption and Checked; an edit's caption is the label whose
# middle lies within the edit's height. Points is kept within 1..MaxParticles by the
# window (TForm2::PointsChange reads the range from here).
function(molekuele_parameter_facts dfm header)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dfm})
  file(STRINGS ${dfm} lines ENCODING UTF-8)
  set(names "")
  set(name "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^object ([A-Za-z0-9_]+): ([A-Za-z0-9_]+)$")
      set(name ${CMAKE_MATCH_1})
      set(kind_${name} ${CMAKE_MATCH_2})
      list(APPEND names ${name})
    elseif(line STREQUAL "end")
      set(name "")
    elseif(name AND line MATCHES "^([A-Za-z]+) = (.*)$")
      string(TOLOWER "${CMAKE_MATCH_1}" property)
      set(value "${CMAKE_MATCH_2}")
      if(value MATCHES "^'(.*)'$")
        set(value "${CMAKE_MATCH_1}")
      endif()
      set(${property}_${name} "${value}")
    endif()
  endforeach()

  set(rows "")
  set(all "")
  foreach(n IN LISTS names)
    set(kind ${kind_${n}})
    if(NOT kind MATCHES "^(TRealEdit|TIntEdit|TCheckBox)$")
      continue()
    endif()
    set(min -Unbounded)
    set(max Unbounded)
    string(REGEX REPLACE "^T(Real|Int|Check).*" "\\1" k "${kind}")
    set(kindname "TParameterKind::${k}")
    if(kind STREQUAL "TCheckBox")
      set(min 0.0)
      set(max 1.0)
      set(caption "${caption_${n}}")
      set(decimals 0)
      set(designed 0.0)
      if("${checked_${n}}" STREQUAL "True")
        set(designed 1.0)
      endif()
    else()
      set(caption "")
      foreach(label IN LISTS names)
        if(kind_${label} STREQUAL "TLabel")
          math(EXPR middle "${top_${label}} + ${height_${label}} / 2")
          math(EXPR bottom "${top_${n}} + ${height_${n}}")
          if(middle GREATER_EQUAL top_${n} AND middle LESS_EQUAL bottom)
            set(caption "${caption_${label}}")
          endif()
        endif()
      endforeach()
      if(caption STREQUAL "")
        message(FATAL_ERROR "${dfm}: no label beside ${n}")
      endif()
      if(kind STREQUAL "TRealEdit")
        set(decimals ${komma_${n}})
        set(designed ${wert_${n}})
      else()
        set(decimals 0)
        set(designed "${wert_${n}}.0")
        if(n STREQUAL "Points")
          set(min 1.0)
          set(max MaxParticles)
        endif()
      endif()
    endif()
    string(APPEND rows "inline constexpr TParameterFact ${n}{\"${n}\", ${kindname}, \"${caption}\", ${decimals}, ${designed}, ${min}, ${max}};\n")
    list(APPEND all ${n})
  endforeach()
  list(JOIN all ", " all)
  set(text "#pragma once
// The parameter window's value controls as its form description (app/Unit2.dfm) gives
// them. Written by cmake/ParameterFacts.cmake at configure time, again after every edit
// of the form: edit the form, not this file.

#include \"sim/Particles.h\"

#include <cstdint>
#include <limits>

// A real edit, the integer edit or a check box.
enum class TParameterKind { Real, Int, Check };

struct TParameterFact {
    const char* Key;      // the control's name, its key in punkte.ini's [Form2]
    TParameterKind Kind;
    const char* Caption;  // the label beside it, or the box's own caption
    int32_t Decimals;     // digits after the point (Komma); 0 for the integer edit and the boxes
    double Designed;      // the form's value (1 or 0 for a box)
    double Min, Max;      // the range the window keeps it in
};

namespace ParameterFacts {
inline constexpr double Unbounded = std::numeric_limits<double>::infinity();

${rows}
// In the window's order.
inline constexpr TParameterFact All[] = {${all}};
}  // namespace ParameterFacts
")
  file(CONFIGURE OUTPUT ${header} CONTENT "${text}" @ONLY)
endfunction()
