// A content folder written by a test, with the resources ("base") and one game ("game"), and what it bakes to.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/baker.h"
#include "engine/core/package.h"
#include "engine/storage/temporary_folder.h"

class ContentFolder : public ::testing::Test {
 protected:
  ContentFolder();

  // The path is below the content folder.
  void Write(const std::string& path, std::string_view text) const;
  bake::BakeResult Bake() const { return bake::Bake(options); }
  // Bakes, expecting no fault.
  std::shared_ptr<engine::Package> Baked(const std::string& package = "game") const;

  engine::TemporaryFolder folder;
  bake::BakeOptions options;
};
