// SPDX-License-Identifier: MIT
// A caller linked the way an MSVC project links Tarnwick.dll: through the
// import library Tarnwick.lib, with no C runtime of its own (so that it needs
// no MSVC libraries to build). Writes the report on Gamma Rays to
// msvc_report__gamma_.txt; the exit status is 0 when Veldorant returned 999.
extern "C" __declspec(dllimport) int Veldorant(const wchar_t* region_name, const wchar_t* output_path);

extern "C" int start()
{
    return Veldorant(L"Gamma Rays", L"msvc report (gamma).txt") == 999 ? 0 : 1;
}
