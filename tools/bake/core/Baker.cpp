/*
 * Plans one job for each recipe or matching content file and runs the stale ones stage by stage,
 * each in a forked process, a limited number at once. A child's memory is gone when it ends, so it
 * reports through the ledger, an error file and its exit status, from which the parent gathers the
 * errors. A stage starts only if those before it had none, and a last check compares what the jobs
 * made with what they need.
 */
#include "bake/core/Baker.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "bake/core/Ledger.h"
#include "bake/core/Recipe.h"
#include "bake/core/Workspace.h"
#include "platform/core/Log.h"

namespace korvane::bake {
namespace {

using Stopwatch = std::chrono::steady_clock;

// One recipe applied to one file, or to none, with `source` and `name` left empty. `Id` is the key
// of the job's ledger record, so it must come out the same on the next run for the record to be
// found.
struct PlannedJob {
    const Recipe* recipe;
    std::string source;
    std::string name;

    std::string Id() const { return fmt::format("{} {}", recipe->name, source); }
};

// `job` points into `planned`, which must not grow once jobs are launched.
struct RunningJob {
    const PlannedJob* job;
    Stopwatch::time_point began;
};

class Baker {
public:
    explicit Baker(const BakeOptions& options)
        : options(options),
          workspace(options.checkout, options.content, options.assets),
          ledger(workspace, options.cache) {}

    BakeResult Run() {
        Plan();
        // A stage with a failure still finishes its other jobs, so their errors are reported
        // together.
        for (int stage = 0; stage <= static_cast<int>(Stage::Checks) && result.errors.empty(); ++stage) {
            RunStage(static_cast<Stage>(stage));
        }
        // A failed job has no record, so after an error its outputs would be reported as missing
        // assets as well.
        if (result.errors.empty()) CheckOutputs();
        // Every scene that uses a broken template reports it.
        std::ranges::sort(result.errors);
        result.errors.erase(std::ranges::unique(result.errors).begin(), result.errors.end());
        return result;
    }

private:
    void Plan() {
        for (const Recipe& recipe : AllRecipes()) {
            if (!options.recipes.empty() && !std::ranges::count(options.recipes, recipe.name)) continue;
            if (recipe.folder.empty()) {
                planned.push_back({&recipe});
                continue;
            }
            for (const std::string& file : workspace.List(fmt::format("content:{}", recipe.folder))) {
                // A leading underscore, on the file or on a folder in its path, keeps a file from
                // getting a job of its own.
                if (!file.ends_with(recipe.ending) || file.starts_with('_') || Contains(file, "/_")) continue;
                // In the folder `ui`, the file `menus/main.json` with the ending `.json` gives the
                // source `ui/menus/main.json` and the name `menus/main`.
                planned.push_back(
                    {&recipe, Path(recipe.folder) / file, file.substr(0, file.size() - recipe.ending.size())});
            }
        }
        std::set<std::string> ids;
        // The ids come from the whole plan, not just from the jobs that `only` picks.
        for (const PlannedJob& job : planned) ids.insert(job.Id());
        ledger.KeepOnly(ids);
    }

    bool IsWanted(const PlannedJob& job) const {
        const auto named = [&](const std::string& word) { return Contains(job.Id(), word); };
        return options.only.empty() || std::ranges::any_of(options.only, named);
    }

    void RunStage(Stage stage) {
        workspace.ForgetAssets();
        // All stale outputs go before any job runs, since an asset may have moved from one job to another.
        std::vector<const PlannedJob*> stale;
        for (const PlannedJob& job : planned) {
            if (job.recipe->stage != stage || !IsWanted(job)) continue;
            // A job is stale if it has no record or if its record is no longer current.
            if (const auto record = ledger.Find(job.Id()); record && ledger.IsCurrent(*record)) continue;
            ledger.Erase(job.Id());
            stale.push_back(&job);
        }
        for (const PlannedJob* job : stale) {
            if (ledger.RestoreFromCache(job->Id())) continue;
            // Waiting for one job is enough, as each round launches at most one.
            if (std::ssize(running) >= options.jobs) AwaitOne();
            Launch(*job);
        }
        while (!running.empty()) AwaitOne();
    }

    Path ErrorFile(pid_t process) const { return workspace.WorkFolder() / fmt::format("error-{}", process); }

    // A process of its own lets a job start an engine and a drawing context, and keeps its crash to itself.
    void Launch(const PlannedJob& job) {
        for (const std::string& input : CodeInputs(*job.recipe)) workspace.Fingerprint(input);  // once for all jobs
        // Text still waiting in the output buffers would be copied into the child and could be
        // printed twice.
        std::fflush(nullptr);
        const pid_t process = fork();
        if (process < 0) throw Fault("cannot start a job: {}", std::strerror(errno));
        // `_exit` ends the child here, without running the exit handlers and static destructors it
        // has copied from the parent.
        if (process == 0) _exit(Perform(job) ? EXIT_SUCCESS : EXIT_FAILURE);
        running[process] = {&job, Stopwatch::now()};
        ++result.jobsRun;
    }

    // A recipe that lists its code depends on those files and on the node reader; one that lists
    // none depends on `baker:` instead.
    static std::vector<std::string> CodeInputs(const Recipe& recipe) {
        std::vector<std::string> inputs{recipe.code.empty() ? "baker:" : "code:tools/bake/core/Node.cpp"};
        for (const std::string_view path : recipe.code) inputs.push_back(fmt::format("code:{}", path));
        return inputs;
    }

    // Runs in the child. An exception thrown inside a handler, say while writing the error file,
    // meets `noexcept` and ends the process, which the parent then reports by its signal.
    bool Perform(const PlannedJob& plan) noexcept {
        Log::SetPrintLevel(options.verbose ? Log::Level::Info : Log::Level::Error);
        try {
            Job job(workspace, plan.source, plan.name);
            for (const std::string& input : CodeInputs(*plan.recipe)) job.DependOn(input);
            plan.recipe->run(job);
            ledger.Store(plan.Id(), job.Record());
            return true;
        } catch (const ContentError& error) {
            WriteFile(ErrorFile(getpid()), error.what());
        } catch (const std::exception& error) {
            // Other exceptions may not say where in the content they arose, so the first line of
            // the job's source is given.
            WriteFile(ErrorFile(getpid()), fmt::format("content/{}:1: {}", plan.source, error.what()));
        }
        return false;
    }

    void AwaitOne() {
        int status = 0;
        const pid_t process = wait(&status);
        const auto finished = running.extract(process);
        // `wait` can also return -1 or a process that is no job of this baker.
        if (!finished) return;

        const std::string id = finished.mapped().job->Id();
        const std::chrono::duration<float> took = Stopwatch::now() - finished.mapped().began;
        if (options.verbose) fmt::print("{:6.2f} s  {}\n", took.count(), id);
        if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return;

        const char* cause = WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "failed";
        // A job that crashed before writing its error file is reported by its id and the signal's
        // name.
        result.errors.push_back(ReadFile(ErrorFile(process)).value_or(fmt::format("{}: {}", id, cause)));
        std::filesystem::remove(ErrorFile(process));
    }

    // Looks at the records of all planned jobs, including those that were current and did not run.
    // A job without a record adds nothing.
    void CheckOutputs() {
        std::map<std::string, std::string> writers;
        std::vector<std::pair<std::string, std::string>> needs;
        for (const PlannedJob& job : planned) {
            const JobRecord record = ledger.Find(job.Id()).value_or(JobRecord{});
            needs.insert(needs.end(), record.needs.begin(), record.needs.end());
            for (const std::string& output : record.outputs) {
                // `emplace` keeps the first writer, so the error is placed at the later job and
                // names the earlier one.
                const auto [first, fresh] = writers.emplace(output, job.Id());
                if (fresh) continue;
                result.errors.push_back(
                    fmt::format("content/{}:1: {} is also made by {}", job.source, output, first->second));
            }
        }
        std::vector<std::string_view> known;
        // These are views of the keys in `writers`, which must not change until the messages below
        // are made.
        for (const auto& writer : writers) known.push_back(writer.first);
        for (const auto& [path, where] : needs) {
            if (writers.contains(path)) continue;
            result.errors.push_back(
                fmt::format("{}: there is no asset {}.{}", where, path, SuggestionFor(path, known)));
        }
    }

    const BakeOptions& options;
    // `ledger` is built from `workspace`, so it must stay declared after it.
    Workspace workspace;
    Ledger ledger;
    std::vector<PlannedJob> planned;
    std::map<pid_t, RunningJob> running;
    BakeResult result;
};

}  // namespace

BakeResult Bake(const BakeOptions& options) { return Baker(options).Run(); }

}  // namespace korvane::bake
