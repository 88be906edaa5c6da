"""A small client of the browser's DevTools protocol, in Python's standard library only.

It finds a page's WebSocket address through the browser's HTTP endpoint (/json/list), opens
the socket with a hand-written handshake and speaks JSON messages in WebSocket text frames.
Every wait has a timeout, and a protocol error is raised with the method that caused it.
"""

import base64
import http.client
import json
import os
import socket
import struct
import time
import urllib.parse


class DevToolsError(Exception):
    pass


def http_json(port, path, method="GET", timeout=10):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
    try:
        connection.request(method, path)
        answer = connection.getresponse()
        body = answer.read()
        if answer.status != 200:
            raise DevToolsError(f"{method} {path} answered {answer.status}: {body[:200]!r}")
        return json.loads(body)
    finally:
        connection.close()


def page_socket_url(port, timeout=10):
    """The WebSocket address of the browser's first page, waiting until it has one."""
    deadline = time.monotonic() + timeout
    while True:
        pages = [t for t in http_json(port, "/json/list") if t.get("type") == "page"]
        if pages:
            return pages[0]["webSocketDebuggerUrl"]
        if time.monotonic() > deadline:
            raise DevToolsError(f"the browser showed no page within {timeout} s")
        time.sleep(0.1)


class WebSocket:
    """The client side of RFC 6455: masked frames out, plain frames in, text messages only."""

    def __init__(self, url, timeout=10):
        address = urllib.parse.urlparse(url)
        self.socket = socket.create_connection((address.hostname, address.port), timeout=timeout)
        key = base64.b64encode(os.urandom(16)).decode()
        request = (f"GET {address.path} HTTP/1.1\r\nHost: {address.netloc}\r\n"
                   "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                   f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n")
        self.socket.sendall(request.encode())
        self.buffer = b""
        head = self._read_until(b"\r\n\r\n")
        if not head.startswith(b"HTTP/1.1 101"):
            raise DevToolsError(f"the WebSocket handshake was refused: {head[:200]!r}")

    def close(self):
        try:
            self._send_frame(0x8, b"")
        except OSError:
            pass
        self.socket.close()

    def send(self, text):
        self._send_frame(0x1, text.encode())

    def receive(self, timeout):
        """The next whole text message; raises socket.timeout when none comes in time."""
        self.socket.settimeout(timeout)
        message = b""
        while True:
            opcode, final, payload = self._read_frame()
            if opcode == 0x8:
                raise DevToolsError("the browser closed the DevTools connection")
            if opcode == 0x9:
                self._send_frame(0xA, payload)
                continue
            if opcode in (0x0, 0x1, 0x2):
                message += payload
                if final:
                    return message.decode()

    def _send_frame(self, opcode, payload):
        mask = os.urandom(4)
        length = len(payload)
        if length < 126:
            header = struct.pack("!BB", 0x80 | opcode, 0x80 | length)
        elif length < 1 << 16:
            header = struct.pack("!BBH", 0x80 | opcode, 0x80 | 126, length)
        else:
            header = struct.pack("!BBQ", 0x80 | opcode, 0x80 | 127, length)
        masked = bytes(byte ^ mask[i % 4] for i, byte in enumerate(payload))
        self.socket.sendall(header + mask + masked)

    def _read_frame(self):
        first, second = self._read_exactly(2)
        length = second & 0x7F
        if length == 126:
            (length,) = struct.unpack("!H", self._read_exactly(2))
        elif length == 127:
            (length,) = struct.unpack("!Q", self._read_exactly(8))
        mask = self._read_exactly(4) if second & 0x80 else None
        payload = self._read_exactly(length)
        if mask:
            payload = bytes(byte ^ mask[i % 4] for i, byte in enumerate(payload))
        return first & 0x0F, bool(first & 0x80), payload

    def _read_exactly(self, count):
        while len(self.buffer) < count:
            self._fill()
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def _read_until(self, marker):
        while marker not in self.buffer:
            self._fill()
        end = self.buffer.index(marker) + len(marker)
        data, self.buffer = self.buffer[:end], self.buffer[end:]
        return data

    def _fill(self):
        chunk = self.socket.recv(1 << 16)
        if not chunk:
            raise DevToolsError("the browser closed the DevTools connection")
        self.buffer += chunk


class Page:
    """One page of the browser: commands by name, events kept until someone waits for them."""

    def __init__(self, port, timeout=10):
        self.socket = WebSocket(page_socket_url(port, timeout), timeout)
        self.next_id = 0
        self.events = []

    def close(self):
        self.socket.close()

    def call(self, method, timeout=30, **params):
        self.next_id += 1
        sent = self.next_id
        self.socket.send(json.dumps({"id": sent, "method": method, "params": params}))
        deadline = time.monotonic() + timeout
        while True:
            message = self._receive(deadline, f"the answer to {method}")
            if message.get("id") == sent:
                if "error" in message:
                    raise DevToolsError(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def wait_event(self, name, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            for index, event in enumerate(self.events):
                if event["method"] == name:
                    return self.events.pop(index).get("params", {})
            message = self._receive(deadline, f"the event {name}")
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression, timeout=30):
        """The value of a JavaScript expression in the page (a promise is awaited)."""
        result = self.call("Runtime.evaluate", timeout=timeout, expression=expression,
                           returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise DevToolsError(f"{expression!r} threw {text}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout, what):
        """Polls a JavaScript expression until it is truthy; its last value otherwise raises."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise DevToolsError(f"{what} within {timeout} s: {expression} stayed {value!r}")
            time.sleep(0.05)

    def _receive(self, deadline, awaited):
        left = deadline - time.monotonic()
        if left <= 0:
            raise DevToolsError(f"no sign of {awaited} in time")
        try:
            return json.loads(self.socket.receive(left))
        except socket.timeout:
            raise DevToolsError(f"no sign of {awaited} in time") from None
