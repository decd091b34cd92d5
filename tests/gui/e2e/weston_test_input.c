/* A weston module for the Wayland end-to-end test: a seat with a pointer
 * that the test drives, since a headless compositor has no input devices.
 * It listens on the Unix socket named by LETRIX_TEST_INPUT and takes one
 * command a line, answering "ok" once the compositor has taken it:
 *   move X Y   the pointer to X, Y in the compositor's space
 *   down, up   the left button */
#include <errno.h>
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <libweston/libweston.h>
#include <weston/weston.h>

/* The input entry points that backends use. libweston 10 exports them but
 * no longer installs their header. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec, const char *seat_name);
void weston_seat_init_pointer(struct weston_seat *seat);
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time, double x, double y);
void notify_button(struct weston_seat *seat, const struct timespec *time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat *seat);

struct test_input {
	struct weston_compositor *compositor;
	struct weston_seat seat;
	int listener;
	int client;
	char line[256];
	size_t used;
	struct wl_event_source *client_source;
};

static const char *run_command(struct test_input *input, const char *command)
{
	struct timespec now;
	double x, y;

	weston_compositor_get_time(&now);
	if (sscanf(command, "move %lf %lf", &x, &y) == 2)
		notify_motion_absolute(&input->seat, &now, x, y);
	else if (strcmp(command, "down") == 0)
		notify_button(&input->seat, &now, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
	else if (strcmp(command, "up") == 0)
		notify_button(&input->seat, &now, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
	else
		return "error: unknown command\n";
	notify_pointer_frame(&input->seat);
	return "ok\n";
}

static void drop_client(struct test_input *input)
{
	wl_event_source_remove(input->client_source);
	close(input->client);
	input->client = -1;
	input->used = 0;
}

static int client_readable(int fd, uint32_t mask, void *data)
{
	struct test_input *input = data;
	ssize_t got = read(fd, input->line + input->used, sizeof input->line - 1 - input->used);
	char *end;

	(void)mask;
	if (got <= 0) {
		drop_client(input);
		return 0;
	}
	input->used += (size_t)got;
	input->line[input->used] = '\0';
	while ((end = strchr(input->line, '\n')) != NULL) {
		const char *answer;
		*end = '\0';
		answer = run_command(input, input->line);
		if (write(fd, answer, strlen(answer)) < 0) {
			drop_client(input);
			return 0;
		}
		input->used -= (size_t)(end + 1 - input->line);
		memmove(input->line, end + 1, input->used + 1);
	}
	if (input->used == sizeof input->line - 1)
		drop_client(input);  /* a line too long for any command */
	return 0;
}

static int listener_readable(int fd, uint32_t mask, void *data)
{
	struct test_input *input = data;
	int client = accept(fd, NULL, NULL);

	(void)mask;
	if (client < 0)
		return 0;
	if (input->client >= 0) {
		close(client);  /* one driver at a time */
		return 0;
	}
	input->client = client;
	input->client_source = wl_event_loop_add_fd(wl_display_get_event_loop(input->compositor->wl_display), client,
	                                            WL_EVENT_READABLE, client_readable, input);
	return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
	const char *path = getenv("LETRIX_TEST_INPUT");
	struct sockaddr_un address = {.sun_family = AF_UNIX};
	struct test_input *input;

	(void)argc;
	(void)argv;
	if (path == NULL || strlen(path) >= sizeof address.sun_path) {
		weston_log("test input: LETRIX_TEST_INPUT names no usable socket path\n");
		return -1;
	}
	input = calloc(1, sizeof *input);
	if (input == NULL)
		return -1;
	input->compositor = compositor;
	input->client = -1;
	weston_seat_init(&input->seat, compositor, "letrix-test");
	weston_seat_init_pointer(&input->seat);

	strcpy(address.sun_path, path);
	input->listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
	if (input->listener < 0 || bind(input->listener, (struct sockaddr *)&address, sizeof address) < 0 ||
	    listen(input->listener, 1) < 0) {
		weston_log("test input: cannot listen on %s: %s\n", path, strerror(errno));
		return -1;
	}
	wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), input->listener, WL_EVENT_READABLE,
	                     listener_readable, input);
	return 0;
}
