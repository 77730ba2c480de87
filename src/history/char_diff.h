#pragma once

#include <QString>

#include <vector>

namespace zemta {

// A run of characters that two texts share, or that only one of them holds.
struct DiffPiece {
  enum class Kind { Same, Removed, Added };
  Kind kind;
  QString text;
  bool operator==(const DiffPiece&) const = default;
};

// The differences of two texts by character (code point), not by line: a
// sentence added to a long paragraph is that sentence alone. Pieces come in
// the texts' order; Removed ones are of `before`, Added ones of `after`.
std::vector<DiffPiece> CharDiff(const QString& before, const QString& after);

}  // namespace zemta
