#include "history/char_diff.h"

#include <QList>

#include <algorithm>

namespace zemta {

namespace {

using CodePoints = QList<uint>;

void Append(std::vector<DiffPiece>& pieces, DiffPiece::Kind kind, const CodePoints& from, qsizetype start,
            qsizetype length) {
  if (length <= 0) return;
  const QString text = QString::fromUcs4(reinterpret_cast<const char32_t*>(from.constData()) + start, length);
  if (!pieces.empty() && pieces.back().kind == kind)
    pieces.back().text += text;
  else
    pieces.push_back({kind, text});
}

// Texts this different are shown as one removal and one addition: the walk's
// memory grows with the square of the differences.
constexpr qsizetype kMostTracedSteps = 50'000'000;

// Myers' greedy walk, keeping each step's frontier (its diagonals -d..d only),
// then the path back from its end: O((N+M)·D) time, O(D²) memory for D differences.
std::vector<DiffPiece> Myers(const CodePoints& a, const CodePoints& b, qsizetype offset) {
  const qsizetype n = a.size() - offset, m = b.size() - offset;
  std::vector<DiffPiece> pieces;
  if (n == 0 && m == 0) return pieces;
  const qsizetype max = n + m;
  std::vector<std::vector<qsizetype>> trace;
  std::vector<qsizetype> frontier(static_cast<size_t>(2 * max + 3), 0);
  const auto at = [max](qsizetype k) { return static_cast<size_t>(k + max + 1); };
  qsizetype steps = 0, traced = 0;
  for (qsizetype d = 0; d <= max; ++d) {
    traced += 2 * d + 1;
    if (traced > kMostTracedSteps) {
      Append(pieces, DiffPiece::Kind::Removed, a, offset, n);
      Append(pieces, DiffPiece::Kind::Added, b, offset, m);
      return pieces;
    }
    trace.emplace_back(frontier.begin() + static_cast<qsizetype>(at(-d)),
                       frontier.begin() + static_cast<qsizetype>(at(d)) + 1);
    bool done = false;
    for (qsizetype k = -d; k <= d; k += 2) {
      qsizetype x = (k == -d || (k != d && frontier[at(k - 1)] < frontier[at(k + 1)])) ? frontier[at(k + 1)]
                                                                                       : frontier[at(k - 1)] + 1;
      qsizetype y = x - k;
      while (x < n && y < m && a[offset + x] == b[offset + y]) ++x, ++y;
      frontier[at(k)] = x;
      if (x >= n && y >= m) {
        done = true;
        break;
      }
    }
    if (done) {
      steps = d;
      break;
    }
  }
  // Back from the end: each step is one removal or addition after a run of sameness.
  struct Move {
    DiffPiece::Kind kind;
    qsizetype from, length;
  };
  std::vector<Move> moves;
  qsizetype x = n, y = m;
  for (qsizetype d = steps; d > 0; --d) {
    const std::vector<qsizetype>& slice = trace[static_cast<size_t>(d)];
    const auto before = [&slice, d](qsizetype k) { return slice[static_cast<size_t>(k + d)]; };
    const qsizetype k = x - y;
    const bool down = k == -d || (k != d && before(k - 1) < before(k + 1));
    const qsizetype previousK = down ? k + 1 : k - 1;
    const qsizetype previousX = before(previousK);
    const qsizetype previousY = previousX - previousK;
    const qsizetype startX = down ? previousX : previousX + 1;
    moves.push_back({DiffPiece::Kind::Same, offset + startX, x - startX});
    if (down)
      moves.push_back({DiffPiece::Kind::Added, offset + previousY, 1});
    else
      moves.push_back({DiffPiece::Kind::Removed, offset + previousX, 1});
    x = previousX;
    y = previousY;
  }
  moves.push_back({DiffPiece::Kind::Same, offset, x});
  for (auto move = moves.rbegin(); move != moves.rend(); ++move)
    Append(pieces, move->kind, move->kind == DiffPiece::Kind::Added ? b : a, move->from, move->length);
  return pieces;
}

}  // namespace

std::vector<DiffPiece> CharDiff(const QString& before, const QString& after) {
  CodePoints a = before.toUcs4();
  CodePoints b = after.toUcs4();
  // The shared head and tail need no search: most edits touch a small part.
  qsizetype head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  qsizetype tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  const CodePoints tailPoints = a.mid(a.size() - tail);
  a.resize(a.size() - tail);
  b.resize(b.size() - tail);
  std::vector<DiffPiece> pieces;
  Append(pieces, DiffPiece::Kind::Same, a, 0, head);
  for (const DiffPiece& piece : Myers(a, b, head)) {
    if (piece.kind == DiffPiece::Kind::Same && !pieces.empty() && pieces.back().kind == DiffPiece::Kind::Same)
      pieces.back().text += piece.text;
    else if (!piece.text.isEmpty())
      pieces.push_back(piece);
  }
  Append(pieces, DiffPiece::Kind::Same, tailPoints, 0, tail);
  return pieces;
}

}  // namespace zemta
