// SPDX-License-Identifier: MIT
// Tarnwick.dll as a Windows host uses it: loaded with LoadLibraryW, Veldorant
// found by its export number and by its name, resources read by the loader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <ole2.h>
#include <oleauto.h>

#include "console.h"
#include "files.h"
#include "golden.h"

namespace {

using tarnwick::testing::golden;
using tarnwick::testing::matches_golden;
using tarnwick::testing::read_file;
using tarnwick::testing::read_text_file;
using tarnwick::testing::run_with_console;
using tarnwick::testing::TempDir;

using VeldorantFunction = int (*)(const wchar_t*, const wchar_t*);

std::string with_crlf(const std::string& text)
{
    std::string converted;
    for (const char c : text) {
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

VeldorantFunction as_veldorant(FARPROC address)
{
    // FARPROC is the loader's generic function type; Veldorant's real type
    // is the header's.
    return reinterpret_cast<VeldorantFunction>(reinterpret_cast<void (*)()>(address));
}

class TarnwickDll : public ::testing::Test {
protected:
    void SetUp() override
    {
        module_ = LoadLibraryW(L"Tarnwick.dll");
        ASSERT_NE(module_, nullptr) << "LoadLibraryW failed, error " << GetLastError();
    }
    void TearDown() override
    {
        if (module_ != nullptr) {
            EXPECT_TRUE(FreeLibrary(module_));
        }
    }
    std::wstring module_path() const
    {
        wchar_t path[MAX_PATH];
        const DWORD length = GetModuleFileNameW(module_, path, MAX_PATH);
        return std::wstring(path, length);
    }
    HMODULE module_ = nullptr;
};

TEST_F(TarnwickDll, VeldorantIsExportNumberOneAndTheOnlyExport)
{
    const FARPROC by_number = GetProcAddress(module_, MAKEINTRESOURCEA(1));
    const FARPROC by_name = GetProcAddress(module_, "Veldorant");
    ASSERT_NE(by_number, nullptr);
    EXPECT_EQ(by_number, by_name);
    EXPECT_EQ(GetProcAddress(module_, MAKEINTRESOURCEA(2)), nullptr);
    EXPECT_EQ(GetProcAddress(module_, "print_banner"), nullptr);
    EXPECT_EQ(GetProcAddress(module_, "DllMain"), nullptr);

    // The export directory of the image that the loader mapped.
    const auto* base = reinterpret_cast<const unsigned char*>(module_);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    ASSERT_NE(entry.VirtualAddress, 0u);
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
    EXPECT_EQ(exports->Base, 1u);
    EXPECT_EQ(exports->NumberOfFunctions, 1u);
    ASSERT_EQ(exports->NumberOfNames, 1u);
    const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    EXPECT_STREQ(reinterpret_cast<const char*>(base + names[0]), "Veldorant");
    EXPECT_STREQ(reinterpret_cast<const char*>(base + exports->Name), "Tarnwick.dll");
}

// What one call prints and writes, whichever way the host found the function.
TEST_F(TarnwickDll, VeldorantPrintsAndWritesTextWithCrLfLineEnds)
{
    const struct {
        const char* how;
        FARPROC address;
    } lookups[] = {
        {"by number", GetProcAddress(module_, MAKEINTRESOURCEA(1))},
        {"by name", GetProcAddress(module_, "Veldorant")},
    };
    const std::string expected_out = golden("veldorant_stdout_visible_light.txt");
    const std::string expected_report = golden("region_report_3.txt");
    for (const auto& lookup : lookups) {
        SCOPED_TRACE(lookup.how);
        ASSERT_NE(lookup.address, nullptr);
        const VeldorantFunction veldorant = as_veldorant(lookup.address);
        TempDir dir;
        const std::filesystem::path saved_directory = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        int result = 0;
        const auto console = run_with_console([&] { result = veldorant(L"Visible Light", L"Visible Light.txt"); });
        std::filesystem::current_path(saved_directory);

        EXPECT_EQ(result, 999);
        EXPECT_EQ(console.out_bytes, with_crlf(expected_out));
        EXPECT_TRUE(matches_golden(console.out, "veldorant_stdout_visible_light.txt"));
        EXPECT_EQ(read_file(dir / "Visible_Light.txt"), with_crlf(expected_report));
        EXPECT_TRUE(matches_golden(read_text_file(dir / "Visible_Light.txt"), "region_report_3.txt"));
        EXPECT_FALSE(std::filesystem::exists(dir / "Visible Light.txt"));
    }
}

TEST_F(TarnwickDll, CarriesTheStringTable)
{
    wchar_t text[128];
    const int length = LoadStringW(module_, 101, text, 128);
    EXPECT_EQ(std::wstring(text, static_cast<std::size_t>(length)), L"Windows sockets initialization failed.");
    EXPECT_EQ(LoadStringW(module_, 102, text, 128), 0);
}

TEST_F(TarnwickDll, CarriesTheVersionInformation)
{
    const std::wstring path = module_path();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::string block(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixed_size = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixed_size));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

    const struct {
        const wchar_t* name;
        const wchar_t* value;
    } strings[] = {
        {L"FileDescription", L"Tarnwick DLL"},
        {L"FileVersion", L"1.0.0.1"},
        {L"InternalName", L"Tarnwick"},
        {L"OriginalFilename", L"Tarnwick.DLL"},
        {L"ProductName", L"Tarnwick Dynamic Link Library"},
        {L"ProductVersion", L"1.0.0.1"},
    };
    for (const auto& entry : strings) {
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + entry.name;
        wchar_t* value = nullptr;
        UINT value_length = 0;
        ASSERT_TRUE(VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &value_length))
            << query;
        EXPECT_EQ(std::wstring(value), entry.value);
    }
}

TEST_F(TarnwickDll, CarriesAnEmptyTypeLibraryNamedTarnwick)
{
    ITypeLib* library = nullptr;
    ASSERT_EQ(LoadTypeLibEx(module_path().c_str(), REGKIND_NONE, &library), S_OK);
    EXPECT_EQ(library->GetTypeInfoCount(), 0u);
    BSTR name = nullptr;
    ASSERT_EQ(library->GetDocumentation(-1, &name, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(std::wstring(name), L"Tarnwick");
    SysFreeString(name);
    library->Release();
}

}  // namespace
