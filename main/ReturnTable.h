#pragma once
#include <array>
#include <functional>
#include <vector>

/// What a round returns, as playing has shown: for each area, sets of objects with the coins they
/// cost and the repair bill they brought on average. The rows are measured by the game itself:
/// `make returns` plays rounds headless over several seeds with the skilled player aiming each
/// set (bench/main/MeasureReturns.cpp) and writes them into ReturnRows.cpp. A set of one kind
/// only is that kind's return in the area; the mixed sets are what the player buys.
struct RoundReturn {
  int area = 0;
  std::array<int, 5> kinds{};  ///< item ids in buying order, 0 after the last
  double spent = 0;            ///< what the set costs
  double bill = 0;             ///< the mean repair bill of a round with it
  int rounds = 0;              ///< the rounds measured
  int Count() const;
  double Return() const { return spent > 0 ? bill / spent : 0; }
};

class ReturnTable {
 public:
  /// Every measured row (ReturnRows.cpp).
  static const std::vector<RoundReturn>& Rows();

  /// The price the player pays for a kind; < 0 when it does not know it.
  using PriceOf = std::function<int(int kind)>;
  /// The row of `area` that pays the most over its cost among those whose kinds are all `open`
  /// and whose cost at `price` is within `coins`; null when none is.
  static const RoundReturn* Best(int area, const std::vector<int>& open, int coins, const PriceOf& price,
                                 const std::vector<RoundReturn>& rows = Rows());
  /// What a kind cost when the table was measured (from its rows of that kind alone), or -1.
  static int MeasuredPrice(int kind, const std::vector<RoundReturn>& rows = Rows());
  /// The cost of a row at those prices, or -1 when a price is unknown.
  static int Cost(const RoundReturn& row, const PriceOf& price);
};
