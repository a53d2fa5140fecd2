// SPDX-License-Identifier: ISC
#include "model.hpp"
#include "process.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace {

// Builds operand texts that exercise every step of parsing.
class operand_maker {
	// The maker draws from the test's generator by reference, so the sequence of vectors follows
	// from the seed alone, and the generator must outlive the maker.
	std::mt19937 &rng;

	std::size_t below(std::size_t n)
	{
		return rng() % n;
	}
	std::string pick(const std::string &from, std::size_t max)
	{
		std::string s;
		// Appends between 0 and max characters, each drawn from `from`; pick("+-", 1) gives "",
		// "+" or "-".
		for (std::size_t n = below(max + 1); n > 0; n--)
			s += from[below(from.size())];
		return s;
	}

public:
	explicit operand_maker(std::mt19937 &r) : rng(r)
	{}

	std::string operand()
	{
		static const std::string junk = "+- \tx.0123456789\x7f\x80\xff";
		// One time in twenty, up to seven arbitrary bytes from 1 to 255; an argument cannot hold a
		// NUL.
		if (below(20) == 0) {
			std::string s;
			for (std::size_t n = below(8); n > 0; n--)
				s += static_cast<char>(1 + below(255));
			return s;
		}
		// Otherwise the parts come in parsing order: up to two blanks, a sign run (up to five one
		// time in four), sometimes leading zeros, up to 25 digits one time in three (past int's
		// range), then sometimes trailing junk.
		return pick(" \t\n\v\f\r", 2) + pick("+-", below(4) == 0 ? 5 : 1) +
		       (below(4) == 0 ? pick("0", 12) : "") +
		       pick("0123456789", below(3) == 0 ? 25 : 10) +
		       (below(3) == 0 ? pick(junk, 4) : "");
	}

	std::string op()
	{
		// Seven times in ten, one of the five table operators; otherwise empty, several bytes
		// ending in '+', or one arbitrary byte.
		switch (below(10)) {
		case 0:
			return "";
		case 1:
			return pick("+-/*%^x", 3) + "+";
		case 2:
			return std::string(1, static_cast<char>(1 + below(255)));
		default:
			return std::string(1, "+-/*%"[below(5)]);
		}
	}

	std::vector<std::string> args()
	{
		// One vector in thirty has 0 to 5 operands, a wrong count.
		if (below(30) == 0) {
			std::vector<std::string> v;
			for (std::size_t n = below(6); n > 0; n--)
				v.push_back(operand());
			return v;
		}
		// A right operand made only of signs, blanks and zeros parses to 0 and reaches the
		// zero-divisor guards.
		return {operand(), op(), below(8) == 0 ? pick("+- 0", 3) : operand()};
	}
};

} // namespace

// $KUCALC_DIFFERENTIAL_RUNS runs, else 3,000, or 300 through an emulator,
// where each start is slower.
TEST(differential, random_argument_vectors_match_the_model)
{
	const char *env = std::getenv("KUCALC_DIFFERENTIAL_RUNS");
	// strtol with no end check turns text that is not a number into 0, which the assertion below
	// then rejects.
	const long runs = env != nullptr                 ? std::strtol(env, nullptr, 10)
	                  : kucalc_emulator() != nullptr ? 300
	                                                 : 3000;
	ASSERT_GT(runs, 0) << "KUCALC_DIFFERENTIAL_RUNS is " << env;
	std::mt19937 rng(20261208);
	operand_maker make(rng);
	int failures = 0;
	// Stops after ten failures so that a broken build does not flood the log.
	for (int i = 0; i < runs && failures < 10; i++) {
		std::vector<std::string> args = make.args();
		outcome o = run_kucalc(args);
		bool ok = o.out == model::expected(args) && o.err.empty() && WIFEXITED(o.status) &&
		          WEXITSTATUS(o.status) == 0;
		EXPECT_TRUE(ok) << show(args) << " printed \"" << o.out << "\" expected \""
				<< model::expected(args) << "\" stderr \"" << o.err << '"';
		failures += !ok;
	}
}
