# A mail server on 127.0.0.1 for tests: STARTTLS required, then sign-in (LOGIN or PLAIN) with the
# one user it is given. Each mail taken is written, decoded, as JSON into the output folder.
# Started by SmtpTestServer with Debian's own interpreter (python3-aiosmtpd).
import asyncio
import json
import os
import ssl
import sys
from email import message_from_bytes, policy

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

port_file, cert, key, user, password, out_dir = sys.argv[1:7]
context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(cert, key)
taken = 0


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user and auth_data.password.decode() == password
    return AuthResult(success=ok, handled=False, auth_data=auth_data)


class Handler:
    async def handle_DATA(self, server, session, envelope):
        global taken
        message = message_from_bytes(envelope.original_content, policy=policy.default)
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": str(message["From"]),
            "to": str(message["To"]),
            "subject": str(message["Subject"]),
            "content_type": message.get_content_type(),
            "body": message.get_content(),
            "signed_in_as": session.auth_data.login.decode() if session.authenticated else "",
            "tls": session.ssl is not None,
        }
        taken += 1
        path = os.path.join(out_dir, "mail-%d.json" % taken)
        with open(path + ".part", "w") as f:
            json.dump(record, f)
        os.rename(path + ".part", path)
        return "250 OK"


async def main():
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(Handler(), hostname="localhost", tls_context=context, require_starttls=True,
                     authenticator=authenticator, auth_required=True),
        "127.0.0.1", 0)
    with open(port_file + ".part", "w") as f:
        f.write(str(server.sockets[0].getsockname()[1]))
    os.rename(port_file + ".part", port_file)
    await server.serve_forever()


asyncio.run(main())
