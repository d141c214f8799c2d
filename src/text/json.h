// SPDX-License-Identifier: MIT
// The few pieces of JSON and CSV text that the library's answers and
// catalogue data are made of: strings with their escapes, and numbers that
// read back to the same double.
#ifndef TARNWICK_TEXT_JSON_H
#define TARNWICK_TEXT_JSON_H

#include <string>
#include <string_view>

namespace tarnwick {

// The shortest decimal text that reads back to the same double ("5e-07",
// "600000000000000", "2.4796..."), in the C locale's form whatever the
// process's locale. Only for finite values.
std::string shortest_number(double value);
// The same text appended to out.
void append_shortest_number(std::string& out, double value);

// Appends text as a JSON string, quotes included. Bytes from 0x80 up pass
// unchanged, so UTF-8 stays UTF-8.
void append_json_string(std::string& out, std::string_view text);
void append_json_number(std::string& out, double value);
// Appends "key": as one member's start.
void append_json_key(std::string& out, std::string_view key);

// Appends one CSV field: quoted, with its quotes doubled, when it holds a
// comma, a quote or a line end; as it is otherwise.
void append_csv_field(std::string& out, std::string_view text);

}  // namespace tarnwick

#endif
