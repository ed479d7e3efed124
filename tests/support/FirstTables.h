#pragma once

#include "backend/game_server/Database.h"

/// The tables of the first version of the server's database, as a data folder of those days holds them: what
/// `Routes::Tables` made then, and the table of the tests' own area, which every program of the tests has. A copy
/// that never changes, even where a table of today's does: the server must bring it to the newest version through its
/// later changes alone.
constexpr backend::Sql FIRST_TABLES = R"(
    CREATE TABLE accounts (player INTEGER PRIMARY KEY REFERENCES players, email TEXT NOT NULL UNIQUE);
    CREATE TABLE ads_tokens (token TEXT PRIMARY KEY, player INTEGER NOT NULL, expires INTEGER);
    CREATE TABLE battle_events (
        battle INTEGER NOT NULL REFERENCES battles, number INTEGER NOT NULL, path TEXT NOT NULL,
        event TEXT NOT NULL, PRIMARY KEY (battle, number));
    CREATE TABLE battles (
        id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL REFERENCES players, started INTEGER NOT NULL,
        report TEXT NOT NULL, stats TEXT NOT NULL, result TEXT NOT NULL DEFAULT 'null');
    CREATE TABLE chat_bans (
        player INTEGER PRIMARY KEY REFERENCES players, until INTEGER NOT NULL, moderator INTEGER NOT NULL);
    CREATE TABLE chat_blacklist (
        player INTEGER NOT NULL REFERENCES players, blocked INTEGER NOT NULL REFERENCES players,
        PRIMARY KEY (player, blocked));
    CREATE TABLE chat_complaints (
        player INTEGER NOT NULL REFERENCES players, target INTEGER NOT NULL, time INTEGER NOT NULL);
    CREATE TABLE chat_messages (
        id INTEGER PRIMARY KEY AUTOINCREMENT, room TEXT NOT NULL, clan INTEGER NOT NULL, receiver INTEGER NOT NULL,
        sender INTEGER NOT NULL REFERENCES players, text TEXT NOT NULL, created INTEGER NOT NULL,
        moderator INTEGER NOT NULL);
    CREATE TABLE clan_members (player INTEGER PRIMARY KEY REFERENCES players, clan INTEGER NOT NULL);
    CREATE TABLE clan_requests (
        id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL REFERENCES players, clan INTEGER NOT NULL,
        created INTEGER NOT NULL);
    CREATE TABLE client_log (
        player INTEGER REFERENCES players, time INTEGER NOT NULL, location TEXT NOT NULL, action TEXT NOT NULL,
        details TEXT NOT NULL);
    CREATE TABLE conversions (
        player INTEGER NOT NULL REFERENCES players, time INTEGER NOT NULL, data TEXT NOT NULL);
    CREATE TABLE devices (
        id INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, player INTEGER NOT NULL REFERENCES players);
    CREATE TABLE error_reports (
        time INTEGER NOT NULL, section TEXT, error TEXT, device TEXT, memory INTEGER, os TEXT);
    CREATE TABLE feedback (
        player INTEGER NOT NULL REFERENCES players, time INTEGER NOT NULL, email TEXT NOT NULL,
        message TEXT NOT NULL);
    CREATE TABLE friendships (
        asker INTEGER NOT NULL REFERENCES players, asked INTEGER NOT NULL REFERENCES players,
        status INTEGER NOT NULL, PRIMARY KEY (asker, asked));
    CREATE TABLE last_requests (player INTEGER PRIMARY KEY REFERENCES players, time INTEGER NOT NULL);
    CREATE TABLE ok_accounts (uid TEXT PRIMARY KEY, first TEXT NOT NULL, last TEXT NOT NULL);
    CREATE TABLE ok_app_users (uid TEXT PRIMARY KEY);
    CREATE TABLE ok_friends (user TEXT, friend TEXT, PRIMARY KEY (user, friend));
    CREATE TABLE ok_groups (uid TEXT PRIMARY KEY, name TEXT NOT NULL, shortname TEXT NOT NULL);
    CREATE TABLE ok_members (grp TEXT, uid TEXT, status TEXT NOT NULL, PRIMARY KEY (grp, uid));
    CREATE TABLE ok_payments (id INTEGER PRIMARY KEY, uid TEXT, trx_id TEXT, amount TEXT,
        currency TEXT, reported INTEGER);
    CREATE TABLE ok_photos (id INTEGER PRIMARY KEY, uid TEXT, bytes INTEGER, token TEXT,
        created INTEGER);
    CREATE TABLE ok_reports (id INTEGER PRIMARY KEY, uid TEXT, stats TEXT, reported INTEGER);
    CREATE TABLE ok_tokens (token TEXT PRIMARY KEY, uid TEXT NOT NULL, permissions TEXT NOT NULL,
        expires INTEGER NOT NULL, refresh TEXT NOT NULL,
        refresh_expires INTEGER NOT NULL, lifetime INTEGER NOT NULL);
    CREATE TABLE ok_upload_tickets (ticket TEXT PRIMARY KEY, uid TEXT, expires INTEGER);
    CREATE TABLE passwords (
        player INTEGER PRIMARY KEY REFERENCES players, hash TEXT NOT NULL, salt TEXT NOT NULL,
        rounds INTEGER NOT NULL);
    CREATE TABLE platoon_invites (
        player INTEGER, platoon INTEGER, created INTEGER, delivered INTEGER, PRIMARY KEY (player, platoon));
    CREATE TABLE platoon_members (joined INTEGER PRIMARY KEY, player INTEGER UNIQUE, platoon INTEGER);
    CREATE TABLE platoon_news (player INTEGER PRIMARY KEY);
    CREATE TABLE platoons (id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER UNIQUE);
    CREATE TABLE players (id INTEGER PRIMARY KEY AUTOINCREMENT, created INTEGER NOT NULL);
    CREATE TABLE profiles (
        player INTEGER PRIMARY KEY REFERENCES players, data TEXT NOT NULL, notes TEXT NOT NULL,
        saved INTEGER NOT NULL, fuelled INTEGER NOT NULL, behind INTEGER NOT NULL);
    CREATE TABLE push_tags (hwid TEXT PRIMARY KEY, tags TEXT NOT NULL, time INTEGER NOT NULL);
    CREATE TABLE ranked_players (
        player INTEGER PRIMARY KEY REFERENCES players, nick TEXT NOT NULL, experience INTEGER NOT NULL,
        vip_until INTEGER NOT NULL, clan INTEGER, clan_info TEXT NOT NULL, active INTEGER NOT NULL);
    CREATE TABLE screenshots (id INTEGER PRIMARY KEY, player INTEGER, image BLOB, created INTEGER);
    CREATE TABLE sessions (
        digest TEXT PRIMARY KEY, device INTEGER NOT NULL REFERENCES devices, started INTEGER NOT NULL);
    CREATE TABLE social_links (platform TEXT NOT NULL, uid TEXT NOT NULL, player INTEGER NOT NULL,
        PRIMARY KEY (platform, uid));
    CREATE TABLE store_payments (
        purchase TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players,
        product TEXT NOT NULL, time INTEGER NOT NULL);
    CREATE TABLE test_notes (player INTEGER, note TEXT DEFAULT '');
    CREATE TABLE video_receipts (
        receipt TEXT PRIMARY KEY, player INTEGER NOT NULL, issued INTEGER NOT NULL);
    CREATE TABLE video_reports (
        receipt TEXT NOT NULL REFERENCES video_receipts, reported INTEGER NOT NULL, event TEXT NOT NULL);
    CREATE TABLE video_sessions (player INTEGER NOT NULL, opened INTEGER NOT NULL, details TEXT NOT NULL);
    CREATE TABLE vk_accounts (id INTEGER PRIMARY KEY, first TEXT NOT NULL, last TEXT NOT NULL);
    CREATE TABLE vk_app_users (id INTEGER PRIMARY KEY);
    CREATE TABLE vk_communities (id INTEGER PRIMARY KEY, name TEXT NOT NULL, screen TEXT NOT NULL);
    CREATE TABLE vk_friends (user INTEGER, friend INTEGER, PRIMARY KEY (user, friend));
    CREATE TABLE vk_invitations (id INTEGER PRIMARY KEY, sender INTEGER, receiver INTEGER,
        kind TEXT, sent INTEGER);
    CREATE TABLE vk_members (community INTEGER, user INTEGER, PRIMARY KEY (community, user));
    CREATE TABLE vk_photos (id INTEGER PRIMARY KEY, owner INTEGER, upload INTEGER, caption TEXT,
        created INTEGER);
    CREATE TABLE vk_posts (id INTEGER PRIMARY KEY, owner INTEGER, message TEXT, attachments TEXT,
        posted INTEGER);
    CREATE TABLE vk_tokens (token TEXT PRIMARY KEY, user INTEGER NOT NULL, scope TEXT NOT NULL,
        expires INTEGER NOT NULL);
    CREATE TABLE vk_upload_tickets (ticket TEXT PRIMARY KEY, user INTEGER, expires INTEGER);
    CREATE TABLE vk_uploads (id INTEGER PRIMARY KEY, user INTEGER, bytes INTEGER, hash TEXT,
        width INTEGER, height INTEGER, created INTEGER);
    CREATE TABLE weekly_scores (
        week INTEGER NOT NULL, player INTEGER NOT NULL REFERENCES players, points INTEGER NOT NULL,
        PRIMARY KEY (week, player));
    CREATE INDEX chat_messages_by_room ON chat_messages (room, clan, id);
    CREATE INDEX ranked_by_experience ON ranked_players (experience DESC, player);
    CREATE INDEX weekly_by_points ON weekly_scores (week, points DESC, player);
)";
