/*
 * Tests how ncbi_timeout_seconds picks a connection timeout from environment variables and how
 * ncbi_failure_message places a reason between two texts. Variable sets or unsets one variable and
 * puts the earlier value back when it is destroyed, so every case leaves the environment as it
 * found it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "io/ncbi_exchange.h"

namespace {

// An environment variable set, or unset for null, until the end of the test.
class Variable {
public:
    Variable(const char* variable, const char* value) : name(variable)
    {
        // The old value is copied before setenv runs, since the pointer getenv returns need not
        // stay valid once the environment changes.
        if (const char* old = std::getenv(name))
            before.reset(new std::string(old));
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Variable()
    {
        if (before)
            setenv(name, before->c_str(), 1);
        else
            unsetenv(name);
    }
    // Not copyable, so two holders never restore the same variable.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name;
    std::unique_ptr<std::string> before;
};

} // namespace

TEST(NcbiExchange, TimeoutIsTheToolkitsSettingElseTwentySeconds)
{
    // The service's own variable is cleared so that only CONN_TIMEOUT decides the table below.
    const Variable service_setting("ENTREZ2S_CONN_TIMEOUT", nullptr);
    const struct {
        const char* setting;
        int seconds;
    } cases[] = {
        {nullptr, 20}, {"5", 5}, {"2.5", 3}, {"0.001", 1}, {"0", 20}, {"-3", 20}, {"infinite", 20}, {"soon", 20},
    };
    // Fractions round up ("2.5" gives 3, "0.001" gives 1); zero, negative and unreadable settings
    // fall back to 20.
    for (const auto& c : cases) {
        const Variable general("CONN_TIMEOUT", c.setting);
        EXPECT_EQ(c.seconds, ncbi_timeout_seconds("Entrez2s")) << (c.setting ? c.setting : "none");
    }
    const Variable general("CONN_TIMEOUT", "5");
    // The service's own setting wins for that service only; SeqFetch still gets the general 5.
    const Variable entrez("ENTREZ2S_CONN_TIMEOUT", "7");
    EXPECT_EQ(7, ncbi_timeout_seconds("Entrez2s"));
    EXPECT_EQ(5, ncbi_timeout_seconds("SeqFetch"));
}

TEST(NcbiExchange, FailureMessageSetsTheReasonBetweenTheTexts)
{
    EXPECT_STREQ("Error downloading (NCBI's reply could not be read). Please download directly from NCBI",
                 ncbi_failure_message("Error downloading (", NcbiExchange::broken_reply(),
                                      "). Please download directly from NCBI"));
}
