// The stock-and-flow diagram as data: 14 elements, each standing for a variable, and 16 arrows,
// each for a causal link.
#pragma once

#include <optional>
#include <span>

#include "common/sprites.h"
#include "engine/color.h"
#include "sim/pop_dyn.h"

namespace quorvane {

enum class ElementKey {
  birthRate,
  deathRate,
  degradationRate,
  population,
  resourceCapacity,
  resourceConsumption,
  consumptionPerCapita,
  /// Stress.
  consumptionByCapacity,
  birthMultiplier,
  deathMultiplier,
  degradationMultiplier,
  fractionalDegradationRate,
  fractionalDeathRate,
  fractionalBirthRate,

  birthMultiplierToBirthRate,
  deathMultiplierToDeathRate,
  fractBirthToBirthRate,
  fractDeathToDeathRate,
  stressToBirthMultiplier,
  stressToDeathMultiplier,
  stressToDegradationMultiplier,
  degradationMultiplierToDegradation,
  capacityToStress,
  fractionalDegradationToDegradation,
  populationToBirth,
  populationToDeath,
  capacityToDegradation,
  populationToConsumption,
  consumptionToStress,
  consumptionPerCapitaToConsumption,
};

/// The file stems of the three multipliers' curves.
inline constexpr const char* birthMultiplierPlot = "birthMultiplierPlot";
inline constexpr const char* mortalityMultiplierPlot = "MortalityMultiplierPlot";
inline constexpr const char* degradationMultiplierPlot = "DegradationMultiplierPlot";

/// What the information panel says of an element.
struct OnTapInfo {
  const char* titleText;
  const char* eqnText = "";
  const char* infoText;
  /// A table function has a curve to show in place of an equation.
  const char* plotImageKey = nullptr;

  bool isTableFn() const { return plotImageKey != nullptr; }
};

/// The picture scales from which an element's parts are fully opaque.
struct ZoomThresholds {
  double image = 2;
  double title = 2;
  double value = 2;
};

/// Places are offsets from the screen's centre. Both `xF` and `yF` are in content widths, so the
/// diagram has the same shape on every screen.
struct ElementOptions {
  ElementKey visualKey;
  const char* title;
  VariableKey variableKey;
  Sprite image;
  double xF;
  double yF;
  double refScale = 1;
  double fontScale;
  /// How far the labels stand from the image's centre.
  double distFactor;
  ZoomThresholds thresholds;
  Color color = white;
  /// The value that gets the largest size, in place of the run's maximum.
  std::optional<double> maxCalibrationValue;
  /// Set by a slider for the whole run, where all others are computed by the model.
  bool isConstant = false;
  /// Set in thousandths, which the usual label would round away.
  bool readsAsSlider = false;
  OnTapInfo onTapInfo;
};

struct ArrowOptions {
  enum class Flip { none, x, y };

  ElementKey visualKey;
  Sprite image;
  double xF;
  double yF;
  double rotation;
  double refScale;
  Flip flip;
  /// "+" if the effect moves with its cause, "—" if against it.
  const char* polarity;
  double polarityXF;
  double polarityYF;
  double polarityScale;
  double zoomThreshold;
};

/// Back to front.
std::span<const ElementOptions> diagramElements();

/// Front to back, and all behind the elements.
std::span<const ArrowOptions> diagramArrows();

}  // namespace quorvane
