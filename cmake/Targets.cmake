find_package(PkgConfig REQUIRED)

set(KORVANE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# korvane_sources(VARIABLE FOLDER...): every .cpp file below the folders, except each program's main.cpp.
function(korvane_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# korvane_library(NAME SOURCE...): components, recipes and commands register themselves from their own files, so
# whoever links NAME gets all of it. The files are compiled by the target NAME_objects.
function(korvane_library name)
    add_library(${name}_objects OBJECT ${ARGN})
    target_precompile_headers(${name}_objects REUSE_FROM korvane_common)
    target_link_libraries(${name}_objects PUBLIC korvane_common)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()

# korvane_program(NAME MAIN LIBRARY...)
function(korvane_program name main)
    add_executable(${name} ${main})
    target_precompile_headers(${name} REUSE_FROM korvane_common)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# korvane_use_packages(TARGET MODULE...): links pkg-config modules without showing them to the target's users.
function(korvane_use_packages target)
    pkg_check_modules(${target}_packages REQUIRED QUIET ${ARGN})
    target_include_directories(${target} SYSTEM PRIVATE ${${target}_packages_INCLUDE_DIRS})
    target_link_libraries(${target} PRIVATE ${${target}_packages_LIBRARIES})
endfunction()
