// SPDX-License-Identifier: MIT
#include "parser.h"

#include "streams.h"
#include "suggest.h"

#include <string_view>

namespace tarnwick::host {

namespace {

bool is_option(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

// The messages of the parser, each built in one place.
std::string option_text(std::string_view name) { return "option '" + std::string(name) + "'"; }

std::string takes_no_other_arguments(std::string_view name) { return option_text(name) + " takes no other arguments"; }

std::string commands_accepting(std::string_view modifier)
{
    std::vector<std::string_view> names;
    for (const Command& command : commands()) {
        if (accepts(command, modifier)) {
            names.push_back(command.name);
        }
    }
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        list += i == 0 ? "" : i + 1 == names.size() ? " or " : ", ";
        list += names[i];
    }
    return list;
}

// The arguments read so far, and where reading stopped with an error.
struct Reading {
    const std::vector<std::string>& arguments;
    std::size_t next;
    std::string error;
};

// Takes an option's operands from "=value" and the arguments after it.
bool take_operands(Reading& reading, std::string_view name, const char* inline_value, Operand operand,
                   const char* operand_wanted, std::vector<std::string>& operands)
{
    if (operand == Operand::none) {
        if (inline_value != nullptr) {
            reading.error = option_text(name) + " takes no value";
            return false;
        }
        return true;
    }
    if (inline_value != nullptr) {
        operands.emplace_back(inline_value);
    } else if (operand == Operand::optional_one) {
        if (reading.next < reading.arguments.size() && !is_option(reading.arguments[reading.next])) {
            operands.push_back(reading.arguments[reading.next++]);
        }
        return true;
    } else if (reading.next < reading.arguments.size()) {
        operands.push_back(reading.arguments[reading.next++]);
    } else {
        reading.error = option_text(name) + " needs " + operand_wanted;
        return false;
    }
    // "-" alone is standard input, never followed by a unit.
    if (operand == Operand::value_and_unit && operands.back() != "-" && reading.next < reading.arguments.size() &&
        !is_option(reading.arguments[reading.next])) {
        operands.push_back(reading.arguments[reading.next++]);
    }
    return true;
}

// "; did you mean '--value'?" for a slip in an option's name.
std::string option_hint(std::string_view name)
{
    if (!name.starts_with("--")) {
        return {};
    }
    std::vector<std::string_view> bare;
    for (const std::string_view option : long_option_names()) {
        bare.push_back(option.substr(2));
    }
    std::vector<std::string_view> near = closest_names(name.substr(2), bare, false);
    if (near.empty()) {
        return {};
    }
    std::string hint = "; did you mean ";
    for (std::size_t i = 0; i < near.size(); ++i) {
        hint += i == 0 ? "" : i + 1 == near.size() ? " or " : ", ";
        hint += "'--" + std::string(near[i]) + "'";
    }
    return hint + "?";
}

CommandLine usage_error(std::string message)
{
    CommandLine line;
    line.kind = CommandLine::Kind::usage_error;
    line.error = std::move(message);
    return line;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments, const std::string& program_name)
{
    CommandLine line;
    line.invocation.program_name = program_name;
    Invocation& invocation = line.invocation;
    const Command* command = nullptr;
    std::vector<std::string> positional;
    bool options_ended = false;
    Reading reading{arguments, 1, {}};
    while (reading.next < arguments.size()) {
        const std::string& argument = arguments[reading.next++];
        if (options_ended || !is_option(argument)) {
            if (command != nullptr) {
                return usage_error(takes_no_other_arguments(command->name));
            }
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            if (command != nullptr) {
                return usage_error(takes_no_other_arguments(command->name));
            }
            options_ended = true;
            continue;
        }
        std::string_view name = argument;
        const char* inline_value = nullptr;
        const std::size_t equals = argument.find('=');
        if (argument.starts_with("--") && equals != std::string::npos) {
            name = name.substr(0, equals);
            inline_value = argument.c_str() + equals + 1;
        }
        if (name == "-h") {
            name = "--help";
        }
        // A long option may be shortened to any beginning that names it
        // alone (--cat for --catalogue).
        if (find_command(name) == nullptr && find_modifier(name) == nullptr) {
            const std::vector<std::string_view> meant = options_beginning(name);
            if (meant.size() > 1) {
                return usage_error(option_text(name) + " is ambiguous; possibilities: " + quoted_choices(meant));
            }
            if (meant.size() == 1) {
                name = meant.front();
            }
        }
        // A name that is both a command and a modifier of the command given
        // (--bands after --chart) is that modifier.
        const bool modifier_of_command = command != nullptr && accepts(*command, name);
        if (const Command* const found = modifier_of_command ? nullptr : find_command(name)) {
            if (found->name == "--help") {
                // Help is shown whatever else was typed.
                if (inline_value != nullptr) {
                    return usage_error(option_text(found->name) + " takes no value");
                }
                line.kind = CommandLine::Kind::command;
                line.command = found;
                invocation.operands.clear();
                invocation.modifiers.clear();
                return line;
            }
            // Any command is the whole command line, with its modifiers, so
            // that nothing typed with it goes unnoticed.
            if (command != nullptr) {
                return usage_error(takes_no_other_arguments(command->name));
            }
            if (!take_operands(reading, found->name, inline_value, found->operand, found->operand_wanted,
                               invocation.operands)) {
                return usage_error(reading.error);
            }
            if (!positional.empty()) {
                return usage_error(takes_no_other_arguments(found->name));
            }
            command = found;
            continue;
        }
        if (const Modifier* const modifier = find_modifier(name)) {
            std::vector<std::string> operands;
            if (!take_operands(reading, modifier->name, inline_value, modifier->operand, modifier->operand_wanted,
                               operands)) {
                return usage_error(reading.error);
            }
            invocation.modifiers.emplace_back(modifier->name, std::move(operands));
            continue;
        }
        return usage_error("unknown option " + quoted(argument) + option_hint(name));
    }
    if (command == nullptr) {
        for (const auto& given : invocation.modifiers) {
            const std::string_view implied = find_modifier(given.first)->implies;
            if (implied.empty()) {
                continue;
            }
            if (!positional.empty()) {
                return usage_error(takes_no_other_arguments(given.first));
            }
            command = find_command(implied);
            break;
        }
    }
    for (const auto& [modifier, operands] : invocation.modifiers) {
        if (command == nullptr) {
            return usage_error(option_text(modifier) + " needs " + commands_accepting(modifier));
        }
        if (!accepts(*command, modifier)) {
            return usage_error(option_text(modifier) + " does not go with '" + std::string(command->name) + "'");
        }
    }
    if (command != nullptr) {
        line.kind = CommandLine::Kind::command;
        line.command = command;
        return line;
    }
    if (positional.empty()) {
        line.kind = CommandLine::Kind::bare;
        return line;
    }
    if (positional.size() > 2) {
        return usage_error("too many arguments: expected <region_name> [<output_path>]");
    }
    line.kind = CommandLine::Kind::report;
    line.region_name = positional[0];
    line.output_path = positional.size() == 2 ? positional[1] : positional[0] + ".txt";
    return line;
}

}  // namespace tarnwick::host
