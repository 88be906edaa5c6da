#include <benchmark/benchmark.h>

#include "scenes/game/StoryRig.h"
#include "scenes/ui/StoryPanelBuilder.h"
#include "story/StoryCatalogueReader.h"

namespace {

// Reading and checking the shipped catalogue, as every build of the game scene does.
void BM_LoadShippedStoryCatalogue(benchmark::State& state) {
    const std::string file = StoryRig::DefaultCatalogueFile();
    for (auto _ : state) {
        StoryCatalogueReader::Result read =
            StoryCatalogueReader::Read(file, StoryPanelBuilder::kPresentation);
        benchmark::DoNotOptimize(read.events);
    }
}
BENCHMARK(BM_LoadShippedStoryCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
