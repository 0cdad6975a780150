// Plots the three multipliers, at every density, from the model's own tables.
#include <exception>
#include <filesystem>
#include <iostream>

#include "bitmap.h"
#include "density.h"
#include "hosts/cairo/cairo_canvas.h"
#include "multiplier_plot.h"
#include "sim/pop_dyn.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// `stem` begins the file name, `variable` picks the table in the model, and `style` holds the
// title, the colour and the step between ticks.
struct PlotFile {
  const char* stem;
  VariableKey variable;
  PlotStyle style;
};

// Each in the colour of the flow that it acts on.
constexpr PlotFile plotFiles[] = {
    {"birthMultiplierPlot", VariableKey::birthMultiplier, {"Birth Multiplier", {0, 176, 255}, 0.2}},
    {"MortalityMultiplierPlot",
     VariableKey::deathMultiplier,
     {"Mortality Multiplier", {1, 87, 155}, 1}},
    {"DegradationMultiplierPlot",
     VariableKey::degradationMultiplier,
     {"Degradation Multiplier", {183, 28, 28}, 0.2}},
};

// Copies the canvas into a Bitmap to use its palette PNG writer. The size is cut to whole pixels,
// so a fraction would lose the last column or row.
void save(const CairoCanvas& canvas, const fs::path& file) {
  Bitmap bitmap(static_cast<int>(canvas.size().width), static_cast<int>(canvas.size().height));
  cairo_set_source_surface(bitmap.context(), canvas.surface(), 0, 0);
  cairo_paint(bitmap.context());
  bitmap.writePng(file);
}

void drawPlots(const fs::path& resourceDir, const fs::path& outDir) {
  const ModelClass model = popDyn();
  fs::create_directories(outDir);
  for (const Density density : densities) {
    // One canvas serves all the plots of a density, since drawMultiplierPlot() clears it before
    // drawing.
    CairoCanvas canvas(resourceDir, plotSize * density.scale());
    for (const auto& [stem, variable, style] : plotFiles) {
      // at() throws if the model lacks the variable, and the cast to a reference below throws if
      // the variable is not a table. Either way the build step ends with an error and not a wrong
      // plot.
      const VariableClass& table = *model.getVarsTable().at(toText(variable));
      drawMultiplierPlot(canvas, density.scale(), dynamic_cast<const TableFnClass&>(table), style);
      save(canvas, outDir / (stem + density.name() + ".png"));
    }
  }
}

}  // namespace
}  // namespace quorvane

// Returns 2 for wrong usage and 1 when drawing or writing throws.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: draw_plots RESOURCE_DIR OUT_DIR\n";
    return 2;
  }
  try {
    quorvane::drawPlots(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
