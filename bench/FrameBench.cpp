// What a frame costs. The two sides of each ratio take turns, so that a busy machine slows both.
#include <FreeImage.h>
#include <GL/freeglut.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/testApp.h"
#include "toolkit/graphics/Drawing.h"
#include "toolkit/graphics/Tessellator.h"
#include "toolkit/math/Random.h"
#include "toolkit/window/ofAppGlutWindow.h"

namespace {

namespace fs = std::filesystem;
using graphics::Style;
using graphics::Vertex;
using graphics::Vertices;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kCrowd = 400;
// A jellyfish covers 1.5 pixels per update at the end of a stroke and mostly less, so 40 updates
// stay below 60 pixels, well within the 150 pixel margin that Crowd leaves at the edges.
constexpr int kFrames = 40;  // too few for anyone to swim out of the window

// The application with a crowd in all phases of the pulse, in the window or `shift` pixels beside.
struct Crowd : testApp {
    explicit Crowd(int count, float shift = 0.0f) {
        constexpr float kMargin = 150.0f;  // pixels
        for (int i = 0; i < count; ++i) {
            jellyfishes.push_back(
                std::make_unique<Jellyfish>(shift + math::random(kMargin, kWidth - kMargin),
                                            math::random(kMargin, kHeight - kMargin)));
            // With a phase step of 1.5 the pulse climbs from -1.5 to 106.5 in 72 steps and falls
            // back in 72 more. Taking i modulo 144 therefore spreads a large crowd over one whole
            // cycle.
            for (int step = 0; step < i % 144; ++step) jellyfishes.back()->updateShape(true);
        }
        easeAnimation = true;
    }
};

// The floor: a crowd's picture from finished vertices, in three draw calls for each jellyfish.
// It hands them to the driver in the renderer's batches, or it would be slower than the program.
class Floor : public ofBaseApp, private graphics::Renderer {
public:
    // Installs itself as the renderer and lets each jellyfish draw once, so that the callbacks
    // below catch the vertices. The previous renderer has to return before the next frame, or the
    // program's drawing would land here too.
    void copy(const testApp& app) {
        graphics::Renderer* real = graphics::useRenderer(this);
        figures.clear();
        for (const auto& jellyfish : app.jellyfishes) {
            figures.emplace_back();
            jellyfish->draw();
        }
        graphics::useRenderer(real);
    }

    void draw() override {
        drawCalls = 0;
        glEnable(GL_BLEND);
        glEnable(GL_LINE_SMOOTH);
        for (const auto& [tentacles, bell, outline] : figures) {
            send(GL_LINES, 255, tentacles);
            send(GL_TRIANGLES, 127, bell);
            send(GL_LINE_STRIP, 255, outline);
        }
    }

private:
    void send(GLenum mode, GLubyte alpha, const Vertices& vertices) {
        glColor4ub(255, 255, 255, alpha);
        glVertexPointer(2, GL_FLOAT, 0, vertices.data());
        glDrawArrays(mode, 0, vertices.size());
        if (++drawCalls % graphics::GlRenderer::kDrawCallsPerBatch == 0) glFlush();
    }

    // Five tentacles of 30 links arrive as 150 separate lines and become one array of 300 vertices
    // for a single GL_LINES call.
    void line(const Style&, Vertex from, Vertex to) override {
        figures.back().tentacles.insert(figures.back().tentacles.end(), {from, to});
    }
    void lineStrip(const Style&, const Vertices& path) override { figures.back().outline = path; }
    void polygon(const Style&, const Vertices& contour, const graphics::Matrix& place) override {
        // The contour comes in the bell's own frame, so its triangles still need the matrix; lines
        // and strips arrive already transformed.
        figures.back().bell = place.apply(graphics::tessellate(contour));
    }
    void text(const Style&, const std::string&, Vertex) override {}
    void readPixels(int, int, int, int, std::uint8_t*) override {}

    struct Figure {
        Vertices tentacles, bell, outline;
    };
    std::vector<Figure> figures;
    int drawCalls = 0;
};

template <typename Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double frameSeconds(ofBaseApp& app) {
    return secondsFor([&] {
        app.update();
        window::current().showFrame(app);
        // Waits until the drawing has been carried out; without it the clock could stop while
        // commands are still queued.
        glFinish();
    });
}

// Each side gives its seconds. The time column shows the work, and the ratio is the median one.
template <typename Work, typename Yardstick>
void compare(benchmark::State& state, double limit, Work work, Yardstick yardstick) {
    std::vector<double> ratios;
    for ([[maybe_unused]] auto turn : state) {
        // The work runs before the yardstick, and callers count on it: the floor copies the
        // crowd's new frame, and the encoder loads the file just recorded.
        const double seconds = work();
        state.SetIterationTime(seconds);
        ratios.push_back(seconds / yardstick());
    }
    std::sort(ratios.begin(), ratios.end());
    // With 40 turns this is element 20 of the sorted ratios, the upper of the two in the middle. A
    // single slow frame hardly moves it. There must be at least one turn.
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["limit"] = limit;
}

void crowdAgainstFloor(benchmark::State& state) {
    Crowd crowd(kCrowd);
    Floor floor;
    compare(
        state, 1.5, [&] { return frameSeconds(crowd); },
        [&] {
            // Copying happens outside frameSeconds, so its tessellation is not charged to the
            // floor.
            floor.copy(crowd);
            return frameSeconds(floor);
        });
}

void outsideAgainstInside(benchmark::State& state) {
    Crowd outside(kCrowd, 10000.0f), inside(kCrowd);
    compare(
        state, 0.15, [&] { return frameSeconds(outside); }, [&] { return frameSeconds(inside); });
}

void eachOf1600AgainstEachOf100(benchmark::State& state) {
    Crowd many(1600), few(100);
    const auto manyOnce = [&] { return frameSeconds(many); };
    // 100 times 16 is 1600, so a ratio of 1 means that the cost grows in step with the crowd.
    const auto fewSixteenTimes = [&] { return frameSeconds(few) * 16; };
    compare(state, 1.2, manyOnce, fewSixteenTimes);
}

// With one jellyfish the encoding is at its cheapest, and all else weighs most.
void recordingAgainstEncoding(benchmark::State& state) {
    Crowd scene(1);
    const auto recording = [&] {
        scene.saveImages = false;
        const double without = frameSeconds(scene);
        scene.saveImages = true;
        // Recording increments the index, so it goes back to 0 each turn and the encoder finds its
        // picture under one fixed name.
        scene.frameIndex = 0;
        fs::remove("data/output/output_0000.png");
        return frameSeconds(scene) - without;
    };
    const auto encoding = [] {
        const std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> frame(
            FreeImage_Load(FIF_PNG, "data/output/output_0000.png"), FreeImage_Unload);
        const std::unique_ptr<FIMEMORY, decltype(&FreeImage_CloseMemory)> memory(
            FreeImage_OpenMemory(), FreeImage_CloseMemory);
        // Loading the picture is left out of the time; only the encoding into memory counts.
        return secondsFor([&] { FreeImage_SaveToMemory(FIF_PNG, frame.get(), memory.get()); });
    };
    compare(state, 1.25, recording, encoding);
}

void heapBytesForEach(benchmark::State& state) {
    // glibc counts large blocks that it maps separately in hblkhd, so both fields are needed for a
    // full sum.
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    testApp app;
    const auto press = [&](int key, int times) {
        for (int i = 0; i < times; ++i) app.keyPressed(key);
    };
    for ([[maybe_unused]] auto turn : state) {
        const double before = heap();
        press('+', kCrowd);
        app.update();
        const double held = heap() - before;
        press('-', kCrowd / 2);
        press('c', 1);
        // After half are popped and the rest cleared, what is left includes the vector's capacity,
        // which clear() keeps.
        state.counters["left"] = (heap() - before) / kCrowd;
        state.counters["held"] = held / kCrowd;
        state.counters["limit"] = 64000;
    }
}

void inTurns(benchmark::internal::Benchmark* benchmark) {
    // A fixed count keeps the library from choosing its own, and manual time makes it report what
    // SetIterationTime receives.
    benchmark->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(crowdAgainstFloor)->Apply(inTurns);
BENCHMARK(outsideAgainstInside)->Apply(inTurns);
BENCHMARK(eachOf1600AgainstEachOf100)->Apply(inTurns);
BENCHMARK(recordingAgainstEncoding)->Apply(inTurns);
BENCHMARK(heapBytesForEach)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);

    // mkdtemp replaces the six X's in place, so the string must be writable and later holds the
    // real folder name.
    std::string folder = fs::temp_directory_path() / "jellyfish-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return EXIT_FAILURE;
    fs::current_path(folder);
    fs::create_directories("data/output");
    fs::copy(SHIPPED_DATA "/Jellyfish.xml", "data");

    // Silences the program's own lines. The report goes to std::cout, which keeps the old stream.
    stdout = std::fopen("/dev/null", "w");

    ofAppGlutWindow window;
    window.open(kWidth, kHeight);
    // With vertical sync a frame would wait for the display, and the ratios would measure that
    // wait.
    window.setVerticalSync(false);
    graphics::setSmoothing(true);
    graphics::setBackground(0, 0, 0);
    benchmark::RunSpecifiedBenchmarks();
    fs::remove_all(folder);
}
