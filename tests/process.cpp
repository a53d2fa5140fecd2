// SPDX-License-Identifier: ISC
#include "process.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves its declaration to the program: not every <unistd.h> has it.
extern char **environ; // NOLINT(readability-redundant-declaration)

namespace {

// Reads both pipes to their end at once, so that neither can fill up.
void drain(int out_fd, int err_fd, std::string &out, std::string &err)
{
	// An entry whose fd is -1 is ignored by poll, so a stream that has ended drops out while the
	// other is still read.
	pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
	std::string *sinks[2] = {&out, &err};
	int open = 2;
	while (open > 0) {
		// A timeout of -1 waits as long as the child keeps a write end open.
		if (poll(fds, 2, -1) < 0)
			throw std::runtime_error("poll failed");
		for (int i = 0; i < 2; i++) {
			if (fds[i].fd < 0 || fds[i].revents == 0)
				continue;
			char buf[4096];
			ssize_t n = read(fds[i].fd, buf, sizeof buf);
			if (n > 0) {
				sinks[i]->append(buf, static_cast<size_t>(n));
			} else {
				close(fds[i].fd);
				fds[i].fd = -1;
				open--;
			}
		}
	}
}

// Sets up the child's standard streams: no input, output as asked, errors
// into err.
void stdio_actions(posix_spawn_file_actions_t *actions, const int out[2], const int err[2],
                   stdout_to where, int dead_end)
{
	// Standard input from /dev/null, so the child can never wait on a terminal.
	posix_spawn_file_actions_addopen(actions, 0, "/dev/null", O_RDONLY, 0);
	if (where == stdout_to::pipe)
		posix_spawn_file_actions_adddup2(actions, out[1], 1);
	else if (where == stdout_to::closed)
		posix_spawn_file_actions_addclose(actions, 1);
	else if (where == stdout_to::full)
		posix_spawn_file_actions_addopen(actions, 1, "/dev/full", O_WRONLY, 0);
	else
		posix_spawn_file_actions_adddup2(actions, dead_end, 1);
	posix_spawn_file_actions_adddup2(actions, err[1], 2);
	// These run in the child after the dup2 steps, leaving it only 0, 1 and 2 from these pipes.
	for (int fd : {out[0], out[1], err[0], err[1], dead_end})
		posix_spawn_file_actions_addclose(actions, fd);
}

// Makes spawn attributes that give the child SIGPIPE's default action, so
// that what it does on a broken pipe is its own, not inherited from us.
void sigpipe_default(posix_spawnattr_t *attr)
{
	sigset_t pipe_signal;
	sigemptyset(&pipe_signal);
	sigaddset(&pipe_signal, SIGPIPE);
	posix_spawnattr_init(attr);
	posix_spawnattr_setsigdefault(attr, &pipe_signal);
	posix_spawnattr_setflags(attr, POSIX_SPAWN_SETSIGDEF);
}

} // namespace

outcome spawn(const std::string &path, const std::vector<std::string> &argv, stdout_to where)
{
	// posix_spawnp takes non-const pointers; they point into argv, which must stay alive until the
	// call returns.
	std::vector<char *> cargv;
	cargv.reserve(argv.size() + 1);
	for (const std::string &a : argv)
		cargv.push_back(const_cast<char *>(a.c_str()));
	// The vector must end with a null pointer.
	cargv.push_back(nullptr);

	int out[2];
	int err[2];
	if (pipe(out) != 0 || pipe(err) != 0)
		throw std::runtime_error("pipe failed");
	int dead[2]; // a pipe with no reader
	if (pipe(dead) != 0)
		throw std::runtime_error("pipe failed");
	// With no reader left, every write to dead[1] meets a broken pipe.
	close(dead[0]);
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	stdio_actions(&actions, out, err, where, dead[1]);
	posix_spawnattr_t attr;
	sigpipe_default(&attr);
	pid_t pid;
	// The environment is passed on unchanged; a path without a slash is looked up on PATH.
	int rc = posix_spawnp(&pid, path.c_str(), &actions, &attr, cargv.data(), environ);
	posix_spawnattr_destroy(&attr);
	posix_spawn_file_actions_destroy(&actions);
	// The parent must drop its write ends, or drain would never see end of file and would block
	// after the child exits.
	close(out[1]);
	close(err[1]);
	close(dead[1]);

	outcome o{};
	// Draining comes before waitpid, so a child that fills a pipe is not left blocked; on a failed
	// start the pipes end at once.
	drain(out[0], err[0], o.out, o.err);
	if (rc != 0)
		throw std::runtime_error("cannot start " + path);
	waitpid(pid, &o.status, 0);
	return o;
}

std::string kucalc_path()
{
	const char *env = std::getenv("KUCALC_BIN");
	// An empty $KUCALC_BIN counts as unset and falls back to the build's KUCALC_BIN.
	return env != nullptr && *env != '\0' ? env : KUCALC_BIN;
}

const char *kucalc_emulator()
{
	const char *env = std::getenv("KUCALC_EMULATOR");
	return env != nullptr && *env != '\0' ? env : nullptr;
}

bool kucalc_is_windows_program()
{
	const std::string path = kucalc_path();
	// The size check keeps a bare ".exe" from counting.
	return path.size() > 4 && path.compare(path.size() - 4, 4, ".exe") == 0;
}

outcome run_kucalc(const std::vector<std::string> &args, stdout_to where)
{
	std::vector<std::string> argv{kucalc_path()};
	// With an emulator, the emulator is the program started and kucalc's path becomes its first
	// argument.
	if (kucalc_emulator() != nullptr)
		argv.insert(argv.begin(), kucalc_emulator());
	argv.insert(argv.end(), args.begin(), args.end());
	outcome o = spawn(argv[0], argv, where);
	// A failed start under Wine is retried within the budget that
	// tests/CMakeLists.txt sets, and says why.
	constexpr int retry_budget = KUCALC_WINE_RETRIES;
	// The count is static, so every call in the process shares one budget.
	static int retries = 0;
	// Only an exit of 1 with no output at all is taken for a failed start; the second spawn's
	// result is returned as it is, unchecked.
	if (kucalc_is_windows_program() && o.out.empty() && o.err.empty() && WIFEXITED(o.status) &&
	    WEXITSTATUS(o.status) == 1) {
		if (++retries <= retry_budget)
			return spawn(argv[0], argv, where);
		// The failure is reported once, on the first call past the budget; later calls return
		// their outcome without a word.
		if (retries == retry_budget + 1)
			ADD_FAILURE() << "kucalc.exe exited 1 with no output " << retries
				      << " times in this test: Wine's failures to start a program "
					 "do not explain more than "
				      << retry_budget;
	}
	return o;
}

std::string show(const std::vector<std::string> &args)
{
	std::string s;
	for (const std::string &a : args) {
		s += s.empty() ? "'" : " '";
		for (char ch : a) {
			auto c = static_cast<unsigned char>(ch);
			char hex[8];
			(void)std::snprintf(hex, sizeof hex, "\\x%02x", c);
			// Printable ASCII other than the backslash stays as it is; any other byte becomes
			// \xNN, so "\t1" shows as '\x091' and a backslash as '\x5c'.
			s += c >= 0x20 && c < 0x7f && c != '\\'
			             ? std::string(1, static_cast<char>(c))
			             : hex;
		}
		s += "'";
	}
	return "[" + s + "]";
}
