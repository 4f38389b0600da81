#pragma once
// Script lines the reader must refuse, each with the words its refusal must hold.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>

#include "app/headless/ScriptSyntax.h"

inline void expectRefused(std::span<const std::pair<const char*, const char*>> cases) {
  for (auto [text, message] : cases) {
    try {
      app::parseScript(text, "s.vgs");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const app::ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}
